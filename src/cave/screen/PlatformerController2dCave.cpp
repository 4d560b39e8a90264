/*
 * Moves a cave hero by feeding the inherited motor a fixed input for each state until the hero
 * reaches a limit on x. CaveCameraScript or onEnable chooses the state through setState, onFrame
 * drives it, and arrive ends the run by going idle and, for a departing hero, hiding the object.
 * While idle, the hero plays a pending unlock and reports to the camera every frame. The padlock
 * is one scene object shared by the heroes, so a hero coming in sets it to match its own lock.
 */
#include "cave/screen/PlatformerController2dCave.h"

#include <cmath>
#include <vector>

#include "cave/screen/CaveCameraScript.h"
#include "core/sound/SoundEffect.h"
#include "platform/animation/Animator.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "runner/hero/HeroAnimatorReceiver.h"

namespace zarn {

// Both step-sound names lead to the cave's version, so clips using the run's event name also fall
// under its silence rule. The field "stateLocked" is stored in currentState.
void PlatformerController2dCave::describe(Schema<PlatformerController2dCave>& s) {
    // The body's clips call the cave's own sounds by the run's event names.
    s.field("maxSpeed", &PlatformerController2dCave::maxSpeed)
        .field("jumpForce", &PlatformerController2dCave::jumpForce)
        .field("whatIsGround", &PlatformerController2dCave::whatIsGround)
        .field("groundedRadius", &PlatformerController2dCave::groundedRadius)
        .field("moveSmoothTime", &PlatformerController2dCave::moveSmoothTime)
        .field("roarFrequency", &PlatformerController2dCave::roarFrequency)
        .field("blinkTime", &PlatformerController2dCave::blinkTime)
        .field("stateLocked", &PlatformerController2dCave::currentState)
        .method("AnimatorStepSound", &PlatformerController2dCave::AnimatorStepSoundCave)
        .method("AnimatorStepSoundCave", &PlatformerController2dCave::AnimatorStepSoundCave)
        .method("landEffect", &PlatformerController2dCave::landEffect)
        .method("AnimatorVekkHit", &PlatformerController2dCave::AnimatorVekkHit)
        .method("setIsAttack", &PlatformerController2dCave::setIsAttack)
        .method("AnimatorRoarSound", &PlatformerController2dCave::AnimatorRoarSound)
        .method("lockVekkDisplay", &PlatformerController2dCave::lockVekkDisplay)
        .method("unlock", &PlatformerController2dCave::unlock)
        .method("offOnParticle", &PlatformerController2dCave::offOnParticle);
}

void PlatformerController2dCave::onCreate() {
    // The cave hero is its body, so its clips' events reach this motor directly, not through the run's relay.
    if (HeroAnimatorReceiver* relay = object().get<HeroAnimatorReceiver>()) destroy(*relay);
    PlatformerCharacter2D::onCreate();
}

void PlatformerController2dCave::onEnable() {
    // Takes the place of the motor's own enabling: the cave keeps the motor's speed and pose as they are.
    if (Camera* main = Camera::main()) camera = main->object().get<CaveCameraScript>();
    beforeState = RunStatus::IDLE;
    state_ = RunStatus::IDLE;
    const CaveCameraScript* cameraScript = camera.tryGet();
    const Object* shown = cameraScript ? cameraScript->actualHero.tryGet() : nullptr;
    if (!shown) return;
    // Heroes are told apart by object name, so each needs its own; two with the same name would
    // both stay on screen.
    if (shown->name() != name()) {
        object().setActive(false);
        return;
    }
    setState(RunStatus::RUN_LEFT_MID);
    startRoutines();
}

void PlatformerController2dCave::setState(RunStatus state) {
    Transform& t = transform();
    glm::vec3 scale = t.localScale();
    const bool facesLeft =
        state == RunStatus::RUN_RIGHT_MID || state == RunStatus::RUN_MID_LEFT || state == RunStatus::GO_IN;
    // Taking the absolute value first makes this repeatable: a hero with x scale -1.2 stays at
    // -1.2 when sent left again and becomes 1.2 when sent right, and its size is kept.
    scale.x = facesLeft ? -std::abs(scale.x) : std::abs(scale.x);
    t.setLocalScale(scale);

    if (state == RunStatus::GO_OUT) hideLockIcon(false);
    // The entrances refresh the padlock and the tint. A carousel departure leaves the padlock
    // alone, because the incoming hero's entrance sets it in the same turn.
    if (state == RunStatus::RUN_LEFT_MID || state == RunStatus::RUN_RIGHT_MID || state == RunStatus::GO_IN) {
        const bool locked = currentState == ActveStatus::LOCKED;
        if (locked)
            showLockIcon();
        else
            hideLockIcon(true);
        lockVekkDisplay(locked);
    }
    state_ = state;
    beforeState = state;
}

void PlatformerController2dCave::onFrame() {
    const float x = transform().position().x;
    switch (state_) {
        case RunStatus::RUN_LEFT_MID:
            drive(runInput);
            // From -brakeX on, the motor gets brakeInput after the run input in the same frame, so
            // the weaker or stronger run input is never the last one it receives there. The runs
            // from the right mirror this with the signs turned.
            if (x >= -brakeX) drive(brakeInput);
            if (x >= arriveFromLeftX) arrive(false);
            break;
        case RunStatus::RUN_MID_RIGHT:
        case RunStatus::GO_OUT:
            drive(runInput);
            if (x >= goneRightX) arrive(true);
            break;
        case RunStatus::RUN_RIGHT_MID:
        case RunStatus::GO_IN:
            drive(-runInput);
            if (x <= brakeX) drive(-brakeInput);
            if (x <= arriveFromRightX) arrive(false);
            break;
        case RunStatus::RUN_MID_LEFT:
            drive(-runInput);
            if (x <= goneLeftX) arrive(true);
            break;
        case RunStatus::IDLE:
            // The unlock waits for the idle state, so it plays after the hero has run in, and
            // clearing the flag below makes it play once.
            if (unlockVekk) unlock();
            unlockVekk = false;
            Move(0.0f, false, false, false, false, false);
            offOnParticle(false);
            // Lets the carousel turn again; until this frame turnCarousel refuses the arrows.
            isActive = false;
            if (CaveCameraScript* c = camera.tryGet()) c->CheckVekkTap();
            break;
    }
}

void PlatformerController2dCave::drive(float input) {
    Move(input, false, false, false, false, false);
    isActive = true;
    offOnParticle(true);
}

void PlatformerController2dCave::arrive(bool hide) {
    if (hide) object().setActive(false);
    // Written directly because setState would turn a hero that came in from the right back to face
    // right. It must precede CheckVekkTap, which reads the shown hero's state and would otherwise
    // still see a run. For a carousel hero that has just been hidden, that check concerns the new
    // hero, not this one.
    state_ = RunStatus::IDLE;
    if (CaveCameraScript* c = camera.tryGet()) c->CheckVekkTap();
}

Object* PlatformerController2dCave::padlock() const { return world().find("klodka"); }

void PlatformerController2dCave::lockVekkDisplay(bool locked) {
    // The tint multiplies the sprite's colours: black leaves a dark silhouette, white shows the
    // artwork as drawn.
    const Color tint = locked ? Color::black() : Color::white();
    std::vector<SpriteRenderer*> sprites;
    object().getAllInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) sprite->color = tint;
}

void PlatformerController2dCave::showLockIcon() {
    if (Object* lock = padlock())
        if (Animator* animator = lock->get<Animator>()) animator->setBool("show", true);
}

void PlatformerController2dCave::hideLockIcon(bool /*unlocked*/) {
    if (Object* lock = padlock())
        if (Animator* animator = lock->get<Animator>()) animator->setBool("show", false);
}

void PlatformerController2dCave::unlock() {
    unlockLockAnimation();
    playSoundEffect(SoundNames::Fanfar);
    // From here on a tap on the hero makes it attack or jump, and later entrances show it without
    // the padlock.
    currentState = ActveStatus::UNLOCKED;
    lockVekkDisplay(false);
}

void PlatformerController2dCave::unlockLockAnimation() {
    Object* lock = padlock();
    if (!lock) return;
    if (Animator* animator = lock->get<Animator>()) {
        animator->setTrigger("unlock");
        animator->setBool("show", false);
    }
    // The padlock's first child is its burst of sparks.
    if (!lock->children().empty()) lock->children().front()->setActive(true);
}

void PlatformerController2dCave::offOnParticle(bool on) {
    ParticleSystem* dust = dustSystem.tryGet();
    if (!dust) return;
    // Evaluated on every driven frame, so the dust stops while the hero is in the air and resumes
    // on landing. play is called only on a stopped system, which avoids restarting it each frame.
    dust->emitting = on && grounded;
    if (dust->emitting && !dust->isPlaying()) dust->play();
}

void PlatformerController2dCave::landEffect() {
    const float x = transform().position().x;
    // Landings are heard only within brakeX of the middle, on either side; farther out they stay
    // silent.
    if (x >= -brakeX && x <= brakeX) playHeroSound(SoundNames::VekkJump);
}

void PlatformerController2dCave::AnimatorStepSoundCave() {
    // A hero leaving the screen runs silently.
    if (state_ == RunStatus::RUN_MID_RIGHT || state_ == RunStatus::RUN_MID_LEFT) return;
    AnimatorStepSound();
}

void PlatformerController2dCave::AnimatorVekkHit() { playHeroSound(SoundNames::Poof); }

}  // namespace zarn
