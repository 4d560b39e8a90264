/*
 * Plays a tutorial as a small loop: the hero runs, the stage freezes at a set point, the player's
 * move wakes it, and at the end it restarts or closes. onStart freezes the stage and a delayed
 * resumeTutorial starts the loop, whose step() moves the hero, runs the scene function of the
 * tutorial's kind and reads the keys. Requests and answers meet in two flags: a request sets
 * canMove, and a successful move clears it and sets wasPlaying, which restartTutorial clears for
 * the next pass.
 */
#include "tutorials/player/TutorialManagerScript.h"

#include <spdlog/spdlog.h>

#include "core/state/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "tutorials/buttons/TutorialButtonClick.h"
#include "tutorials/buttons/TutorialImmortalityButton.h"
#include "tutorials/player/TutorialObstacle.h"
#include "tutorials/stage/TutorialCharacterPlatformController.h"

namespace zarn {

namespace {
constexpr float stepSeconds = 0.01f;
/// The down kind's second request comes here, whatever its first one's stop point.
constexpr float dropRequestX = 1.5f;
}  // namespace

void TutorialManagerScript::describe(Schema<TutorialManagerScript>& s) {
    s.field("buttonAnimator", &TutorialManagerScript::buttonAnimator)
        .field("stopSceneAtX", &TutorialManagerScript::stopSceneAtX)
        .field("restartSceneAtX", &TutorialManagerScript::restartSceneAtX)
        .field("vekkSpeed", &TutorialManagerScript::vekkSpeed)
        .field("vsTutorial", &TutorialManagerScript::vsTutorial)
        .field("boneTutorial", &TutorialManagerScript::boneTutorial)
        .field("downVekkTutorial", &TutorialManagerScript::downVekkTutorial)
        .field("immortalityTutorial", &TutorialManagerScript::immortalityTutorial);
    s.method("startTutorial", &TutorialManagerScript::startTutorial)
        .method("stopTutorial", &TutorialManagerScript::stopTutorial)
        .method("resumeTutorial", &TutorialManagerScript::resumeTutorial)
        .method("restartTutorial", &TutorialManagerScript::restartTutorial)
        .method("hideUI", &TutorialManagerScript::hideUI)
        .method("exitButton", &TutorialManagerScript::exitButton)
        .method("startCorountineRestart", &TutorialManagerScript::startCorountineRestart)
        .method("slowMotionClick", &TutorialManagerScript::slowMotionClick)
        .method("jumpVekk", &TutorialManagerScript::jumpVekk)
        .method("crouchVekk", &TutorialManagerScript::crouchVekk)
        .method("downVekk", &TutorialManagerScript::downVekk)
        .method("slowVekk", &TutorialManagerScript::slowVekk)
        .method("attackVekk", &TutorialManagerScript::attackVekk)
        .method("endCrouch", &TutorialManagerScript::endCrouch)
        .method("fightWithVekk", &TutorialManagerScript::fightWithVekk);
}

// Set-up ---------------------------------------------------------------------------------------------------

void TutorialManagerScript::onEnable() {
    // The previous instance is remembered and put back by onDisable, so one tutorial can be
    // enabled over another.
    oldInstance = Instance;
    Instance = this;
    // References are cleared and looked up afresh on every enable. The obstacle is the first child
    // of its slot; with an empty slot it stays null, and then resumeTutorial starts no loop.
    enemy = {};
    if (Object* slot = object().child("SceneObjects/Enemy"); slot && !slot->children().empty())
        enemy = slot->children().front()->self();
    finger = {};
    if (Object* holder = object().child("Buttons/FingerObject"); holder && !holder->children().empty())
        finger = holder->children().front()->self();
    hero = {};
    if (Object* holder = object().child("SceneObjects/TutorialVekk"))
        hero = holder->getInChildren<TutorialCharacterPlatformController>(true);
}

void TutorialManagerScript::onStart() {
    if (Animator* button = buttonAnimator.tryGet()) buttonName = button->name();
    if (TutorialCharacterPlatformController* h = hero.tryGet()) {
        // The positions that restartTutorial puts hero and obstacle back to, so they are read
        // before anything moves.
        startVekkPosition = h->transform().localPosition();
        if (Object* e = enemy.tryGet()) startEnemyPosition = e->transform().localPosition();
    }
    if (immortalityTutorial) {
        Object* button = object().descendant("ButtonImmortalityTutorial");
        if (!button) button = world().find("ButtonImmortalityTutorial");
        if (button) buttonImmortality = button->get<TutorialImmortalityButton>();
        // The hero stands for the whole of it: the lesson is the button.
        vekkSpeed = 0.0f;
        start("showFinger", showFinger());
    }
    // Must precede stopTutorial, which sets vekkSpeed to 0; saved afterwards, the pace would be
    // lost and the hero would never run. In the immortality tutorial 0 is the wanted value.
    startSpeed = vekkSpeed;
    stopTutorial();
    // The stage stands still for a second, then resumeTutorial wakes it and starts the loop.
    start("startWithDelay", startWithDelay(1.0f));
}

void TutorialManagerScript::onDisable() { Instance = oldInstance; }

TutorialCharacterPlatformController* TutorialManagerScript::silhouette() const { return hero.tryGet(); }

// The stepping loop ----------------------------------------------------------------------------------------

Routine TutorialManagerScript::startWithDelay(float delay) {
    co_await seconds(delay);
    resumeTutorial();
}

Routine TutorialManagerScript::showFinger() {
    co_await seconds(1.0f);
    showFingerNow(true);
    // Lights the button and makes it clickable together with the finger, so the hint does not
    // point at a dead button.
    if (TutorialImmortalityButton* button = buttonImmortality.tryGet()) button->RefreshView(true);
}

Routine TutorialManagerScript::startScene() {
    // Deactivation ends the routine, and with it the loop.
    for (;;) {
        step();
        co_await seconds(stepSeconds);
    }
}

void TutorialManagerScript::step() {
    TutorialCharacterPlatformController* h = hero.tryGet();
    // Without a hero or an obstacle the whole step is skipped, keys included.
    if (!h || !enemy) return;
    // Only the movement depends on isStop. The rest of the step goes on while the stage is frozen,
    // or a key could not answer the request.
    if (!isStop) h->MoveTutorial(vekkSpeed, crouch, false, false, false, true);
    // The first flag set decides the kind: battle before bone before down, and the plain scene
    // when none is set.
    if (vsTutorial)
        vsScene();
    else if (boneTutorial)
        boneScene();
    else if (downVekkTutorial)
        downVekkScene();
    else
        defaultScene();

    // End of a pass. For example, a bone tutorial that closes automatically but has not asked yet
    // has tutorialEnded false, so it restarts; once it has asked, reaching this point closes it.
    if (heroX() >= restartSceneAtX) {
        // The battle and bone kinds ask only in their second pass, so a first pass never closes.
        if (!automaticCloseTutorial || ((boneTutorial || vsTutorial) && !tutorialEnded))
            restartTutorial();
        else
            turnOffTutorialObject();
    }
    // The tutorial may have been switched off just above, so activity is checked again. Keys are
    // read only where the input reports no touch support.
    if (object().activeInHierarchy() && !(Input::exists() && Input::current().touchSupported())) manageKeys();
}

float TutorialManagerScript::heroX() const {
    const TutorialCharacterPlatformController* h = hero.tryGet();
    return h ? h->transform().localPosition().x : 0.0f;
}

void TutorialManagerScript::ask() {
    // Shows the hints and opens the gate that the move methods check; acted() undoes all three.
    setPulse(true);
    showFingerNow(true);
    canMove = true;
}

void TutorialManagerScript::defaultScene() {
    // Asks once per pass: not before the stop point, not after the player has acted, and not while
    // already frozen.
    if (heroX() < stopSceneAtX || wasPlaying || isStop) return;
    spdlog::info("stopTutorial() 1");
    stopTutorial();
    ask();
}

void TutorialManagerScript::vsScene() {
    // This branch asks and sets runToFight, which survives the restart. The following pass
    // therefore skips it and takes the branch below, which freezes the stage, plays the fight and
    // closes or restarts 3 s later.
    if (heroX() >= stopSceneAtX && !wasPlaying && !runToFight) {
        if (isStop) return;
        if (!canMove) stopTutorial();
        ask();
        runToFight = true;
    } else if (heroX() >= 0.0f && !wasPlaying && runToFight && !isStop) {
        startCorountineRestart();
        stopTutorial();
        tutorialEnded = true;
        wasPlaying = true;
        fightWithVekk();
    }
}

void TutorialManagerScript::boneScene() {
    // jumpState decides the pass: false stops and asks, true only runs through. restartTutorial
    // flips it, so the two alternate.
    if (heroX() >= stopSceneAtX && !wasPlaying && !jumpState) {
        if (isStop) return;
        stopTutorial();
        ask();
        tutorialEnded = true;
    } else if (heroX() >= 0.0f && !wasPlaying && jumpState) {
        // The showing pass: it runs through, and the next one asks.
        wasPlaying = true;
    }
}

void TutorialManagerScript::downVekkScene() {
    // Two requests in one pass: first the jump at stopSceneAtX, then the drop at x = 1.5. While
    // the first is open canMove is true and blocks both branches; the jump clears it, and
    // wasPlaying then keeps this branch shut while the next one waits for its point.
    if (heroX() >= stopSceneAtX && !wasPlaying && !canMove) {
        if (isStop) return;
        spdlog::info("stopTutorial() 2");
        stopTutorial();
        requestSibling("ButtonJump", "ButtonCrouch");
        canMove = true;
    } else if (heroX() >= dropRequestX && !wasJumped && !canMove && !isStop) {
        spdlog::info("stopTutorial() 3");
        stopTutorial();
        requestSibling("ButtonCrouch", "ButtonJump");
        // Keeps the drop from being asked twice, and lets manageKeys accept the crouch key
        // although wasPlaying is already true.
        wasJumped = true;
        canMove = true;
        tutorialEnded = true;
    }
}

void TutorialManagerScript::requestSibling(const std::string& name, const std::string& other) {
    // Both buttons are found through the parent of the one now in use, so the swap works in either
    // direction.
    Animator* current = buttonAnimator.tryGet();
    Object* parent = current ? current->object().parent() : nullptr;
    if (!parent) return;
    if (Object* gone = parent->child(other)) gone->setActive(false);
    Object* asked = parent->child(name);
    if (!asked) return;
    asked->setActive(true);
    // The hints and the keys follow the requested button: setPulse uses buttonAnimator and
    // manageKeys compares buttonName, so both change before the pulse starts.
    if (Animator* animator = asked->get<Animator>()) buttonAnimator = animator;
    buttonName = asked->name();
    setPulse(true);
    showFingerNow(true);
    // The finger stands under the requested button.
    if (Object* holder = object().child("Buttons/FingerObject"))
        holder->transform().setPosition(glm::vec3(asked->transform().position().x, -1.0f, 0.0f));
}

void TutorialManagerScript::turnOffTutorialObject() {
    // Ends the stepping loop and any pending delay, such as the 3 s restart, before the object
    // goes inactive.
    stopAll();
    object().setActive(false);
}

// Keys -----------------------------------------------------------------------------------------------------

void TutorialManagerScript::manageKeys() {
    GameManagerScript* manager = GameManagerScript::Instance();
    // The key bindings live in the game manager's settings, so without one no key is read.
    if (!manager) return;
    Settings& settings = manager->settings;
    using C = Settings::ControlsNames;
    const std::string obstacleName = enemy ? enemy->name() : std::string();

    // The jump key counts only while the jump button is the requested one, and not when the
    // obstacle is the time-slow button.
    if (settings.GetKey(C::Jump) && !wasPlaying && buttonName == "ButtonJump" &&
        obstacleName.find("ButtonTimeSlow") == std::string::npos) {
        wasButtonHitted = true;
        jumpVekk();
    }
    if (settings.GetKey(C::Crouch)) {
        // The second condition is for the down tutorial, whose drop is asked after wasPlaying has
        // been set by the jump.
        if ((!wasPlaying && buttonName == "ButtonCrouch") || wasJumped) {
            wasButtonHitted = true;
            crouchVekk();
        }
    } else if (wasPlaying && wasButtonHitted) {
        standUp();
    }
    // No check of the requested button here: downVekk and slowVekk return at once unless canMove
    // is set.
    if (settings.GetKey(C::Down)) downVekk();
    if (settings.GetKey(C::Slow)) slowVekk();
    if (settings.GetKey(C::Indestructibility))
        if (auto* button = own<TutorialImmortalityButton>()) button->OnClick();
    // Goes through the button, so a key press is counted in analytics like a click before it comes
    // back to slowMotionClick.
    if (settings.GetKey(C::TimeSlow))
        if (auto* button = own<TutorialButtonClick>()) button->OnClick();
    if (settings.GetKey(C::Attack) && name().find("Tutorial16SmallDinosaurs") != std::string::npos) attackVekk();
}

}  // namespace zarn
