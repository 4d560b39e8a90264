// The tutorial player's moves: the actions that answer a request, and freezing, waking and restarting the stage.

#include <spdlog/spdlog.h>

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "runner/enemies/GeiserScript.h"
#include "tutorials/player/TutorialManagerScript.h"
#include "tutorials/player/TutorialObstacle.h"
#include "tutorials/stage/TutorialCharacterPlatformController.h"

namespace zarn {

namespace {
constexpr float crouchPace = 0.6f;
constexpr float slowPace = 0.1f;
constexpr float slowSeconds = 2.0f;
constexpr float closeAfterSeconds = 3.0f;
/// The lava geyser's flame, which the end of a slow-down puts out.
constexpr const char* lavaFlame = "Flame";
}  // namespace

// Maps a button's name to its move; a name outside these four does nothing.
void TutorialManagerScript::ButtonClick(std::string name) {
    if (name == "ButtonJump")
        jumpVekk();
    else if (name == "ButtonCrouch")
        crouchVekk();
    else if (name == "ButtonSlow")
        slowVekk();
    else if (name == "ButtonAttack")
        attackVekk();
}

void TutorialManagerScript::startTutorial(float delay) { start("startWithDelay", startWithDelay(delay)); }

void TutorialManagerScript::hideUI() {
    if (Object* buttons = object().child("Buttons")) buttons->setActive(false);
}

void TutorialManagerScript::exitButton() { object().setActive(false); }

// Takes the finger away at once, then leaves the stage as it is for 3 s before it closes or starts
// over.
void TutorialManagerScript::startCorountineRestart() {
    showFingerNow(false);
    start(restartTutorialCorountine());
}

Routine TutorialManagerScript::restartTutorialCorountine() {
    co_await seconds(closeAfterSeconds);
    if (automaticCloseTutorial)
        turnOffTutorialObject();
    else
        restartTutorial();
}

// Actions --------------------------------------------------------------------------------------------------

void TutorialManagerScript::acted() {
    // Shared end of a successful move. wasPlaying keeps the scene functions from making the same
    // request again in this pass, and clearing canMove refuses further moves until the next
    // request.
    wasPlaying = true;
    canMove = false;
    setPulse(false);
    showFingerNow(false);
}

void TutorialManagerScript::jumpVekk() {
    if (!canMove) return;
    // Has to come before the move: stopTutorial set vekkSpeed to 0, and resumeTutorial restores
    // it, so the jump starts with the running pace.
    resumeTutorial();
    if (auto* h = hero.tryGet()) h->MoveTutorial(vekkSpeed, crouch, true, false, down, true);
    acted();
}

void TutorialManagerScript::crouchVekk() {
    // In a down tutorial the crouch button means dropping, so the press goes to downVekk, which
    // makes its own canMove check.
    if (downVekkTutorial) {
        downVekk();
        return;
    }
    if (!canMove) return;
    resumeTutorial();
    crouch = true;
    // Set after resumeTutorial, which writes startSpeed into vekkSpeed and would undo the
    // crouching pace.
    vekkSpeed = crouchPace;
    acted();
}

void TutorialManagerScript::downVekk() {
    if (!canMove) return;
    resumeTutorial();
    down = true;
    if (auto* h = hero.tryGet()) h->MoveTutorial(vekkSpeed, crouch, false, false, true, true);
    acted();
}

void TutorialManagerScript::slowVekk() {
    if (!canMove) return;
    resumeTutorial();
    // Also after resumeTutorial, for the same reason; speedUpVekk gives the normal pace back 2 s
    // later.
    vekkSpeed = slowPace;
    // The geyser's script is switched on only now, so it acts while the hero is moving slowly.
    if (Object* e = enemy.tryGet(); e && (e->name() == "Geiser" || e->name() == "LavaGeiser"))
        if (auto* geyser = e->get<GeiserScript>()) geyser->setEnabled(true);
    start("speedUpVekk", speedUpVekk());
    acted();
}

Routine TutorialManagerScript::speedUpVekk() {
    co_await seconds(slowSeconds);
    vekkSpeed = startSpeed;
    if (Object* e = enemy.tryGet(); e && e->name() == "LavaGeiser")
        if (Object* flame = e->child(lavaFlame)) flame->setActive(false);
}

void TutorialManagerScript::attackVekk() {
    if (!canMove) return;
    resumeTutorial();
    if (auto* h = hero.tryGet()) h->MoveTutorial(vekkSpeed, crouch, false, true, false, true);
    acted();
}

void TutorialManagerScript::slowMotionClick() {
    if (!canMove) return;
    // Slows the whole world, not just the hero's pace as slowVekk does; restartTutorial sets the
    // scale back to 1.
    world().time().scale = 0.5f;
    resumeTutorial();
    acted();
}

void TutorialManagerScript::endCrouch() {
    // Before the player has acted there is no crouch to end, so an early call is ignored.
    if (wasPlaying) standUp();
}

void TutorialManagerScript::standUp() {
    crouch = false;
    vekkSpeed = startSpeed;
}

void TutorialManagerScript::fightWithVekk() {
    Object* stage = object().child("SceneObjects");
    if (!stage) stage = world().find("SceneObjects");
    if (stage)
        if (Animator* animator = stage->get<Animator>()) animator->setTrigger("play");
    // Sends vsScene back to its asking branch for the next pass.
    runToFight = false;
}

// Freezing, waking, restarting -----------------------------------------------------------------------------

void TutorialManagerScript::stopTutorial() {
    // Overwrites the pace, which is why resumeTutorial takes it from startSpeed. isStop also keeps
    // step() from moving the hero while it goes on reading keys.
    vekkSpeed = 0.0f;
    isStop = true;
    if (hero) freezeHero();
    if (Object* e = enemy.tryGet()) TutorialObstacle::freeze(*e);
}

void TutorialManagerScript::freezeHero() {
    // Needs a live hero; stopTutorial checks that before the call.
    TutorialCharacterPlatformController& h = *hero;
    if (Animator* animator = h.anim.tryGet()) {
        animator->setFloat("Speed", 0.0f);
        // An animator speed of 0 holds the current pose, and clearing the velocities below stops
        // the body from drifting on.
        animator->speed = 0.0f;
    }
    if (Rigidbody* body = h.rigBody.tryGet()) {
        body->setVelocity(glm::vec2(0.0f));
        body->setAngularVelocity(0.0f);
    }
    spdlog::info("stopTutorial(): the hero holds still");
}

void TutorialManagerScript::resumeTutorial() {
    isStop = false;
    Object* e = enemy.tryGet();
    // Without an obstacle only isStop is cleared: the pace stays as it was and no loop is started.
    if (!e) return;
    vekkSpeed = startSpeed;
    if (TutorialCharacterPlatformController* h = hero.tryGet())
        if (Animator* animator = h->anim.tryGet()) animator->speed = 1.0f;
    TutorialObstacle::wake(*e);
    // The first resume starts the stepping loop and later ones find it running; a second loop
    // would move the hero twice per tick.
    if (!isRunning("startScene")) start("startScene", startScene());
}

// Puts the stage back for another pass. The obstacle is reset before resumeTutorial wakes it, and
// the flags are cleared last. tutorialEnded and runToFight are left alone, because they carry what
// earlier passes have shown into the next one.
void TutorialManagerScript::restartTutorial() {
    world().time().scale = 1.0f;
    if (TutorialCharacterPlatformController* h = hero.tryGet()) h->transform().setLocalPosition(startVekkPosition);
    if (Object* e = enemy.tryGet()) {
        // Here the obstacle is the button itself, so it is offered again after showFinger's delay
        // instead of being reset.
        if (e->name() == "ButtonImmortalityTutorial")
            start("showFinger", showFinger());
        else
            TutorialObstacle::reset(*e);
    }
    resumeTutorial();
    if (Object* e = enemy.tryGet()) e->transform().setLocalPosition(startEnemyPosition);
    // With canMove and wasPlaying both false the scene functions can make their request again.
    canMove = false;
    wasPlaying = false;
    crouch = false;
    wasJumped = false;
    wasButtonHitted = false;
    vekkSpeed = startSpeed;
    // Alternates the bone tutorial between a pass that only shows and a pass that asks.
    jumpState = !jumpState;
}

// The hints ------------------------------------------------------------------------------------------------

void TutorialManagerScript::setPulse(bool on) {
    if (Animator* button = buttonAnimator.tryGet()) button->setBool("pulse", on);
}

void TutorialManagerScript::showFingerNow(bool shown) {
    if (Object* f = finger.tryGet()) f->setActive(shown);
}

}  // namespace zarn
