/*
 * Takes the bird through one pass at the hero with a chain of routines. CheckHeroPos runs for the
 * whole pass: it opens it when the hero is far enough ahead and closes it once the bird is high
 * again. In between, WaitForAttack and then the animation event AnimatorEndAttack move
 * currentState on, and each flight routine glides the bird once a frame for as long as its flag or
 * state holds.
 */
#include "runner/enemies/PterodactylFollowController.h"

#include "core/CoreServices.h"
#include "core/sound/SoundEffect.h"
#include "core/ui/Easing.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void PterodactylFollowController::describe(Schema<PterodactylFollowController>& s) {
    s.field("maxSpeed", &PterodactylFollowController::maxSpeed)
        .field("yPos", &PterodactylFollowController::yPos)
        .field("yPosStart", &PterodactylFollowController::yPosStart)
        .field("smoothTime", &PterodactylFollowController::smoothTime)
        .field("currentState", &PterodactylFollowController::currentState)
        .method("AnimatorEndAttack", &PterodactylFollowController::AnimatorEndAttack)
        .method("AnimatorAttackSound", &PterodactylFollowController::AnimatorAttackSound)
        .method("BackToBasePose", &PterodactylFollowController::BackToBasePose)
        .method("startAttack", &PterodactylFollowController::startAttack)
        .method("DelayAttack", &PterodactylFollowController::DelayAttack)
        .method("EndAttack", &PterodactylFollowController::EndAttack)
        .method("playAttackSound", &PterodactylFollowController::playAttackSound);
}

void PterodactylFollowController::onCreate() {
    anim = object().get<Animator>();
    mainCamera = Camera::main();
    rigBody = object().get<Rigidbody>();
    heroTransform = World::current().findWithTag("Hero");
}

void PterodactylFollowController::onEnable() { start("Init", Init()); }

Routine PterodactylFollowController::Init() {
    co_await nextFrame();
    transform().setPosition(glm::vec3(position().x, yPosStart, 0));
    isFliesAway = false;
    isFlightRight = false;
    isAttack = false;
    isSoundPlayed = false;
    currentState = FlightState::WaitForStart;
    start("CheckHeroPos", CheckHeroPos(0.1f));
}

Routine PterodactylFollowController::CheckHeroPos(float waitTime) {
    while (true) {
        co_await seconds(waitTime);
        Object* hero = heroTransform.tryGet();
        heroDistance = hero ? position().x - hero->transform().position().x : 0.0f;
        if (currentState == FlightState::WaitForStart) {
            // Negative means the bird is behind: bird at x 50, hero at 60 gives -10. A missing
            // hero gives 0, so the bird goes on waiting.
            if (heroDistance <= -10) {
                isFlightRight = true;
                currentState = FlightState::FlightRight;
                start("FlightRight", FlightRight());
                const float wait = CoreServices::current().system.gameRandom.range(1.5f, 2.5f);
                start("WaitForAttack", WaitForAttack(wait));
            }
        } else if (currentState == FlightState::FliesAway && position().y >= yPosStart - 0.1f) {
            // Smoothing nears the leaving height without quite arriving, hence the margin of 0.1:
            // with yPosStart at 10, a height of 9.9 ends the pass.
            stopAll();
            currentState = FlightState::WaitForStart;
            object().setActive(false);
            co_return;
        }
    }
}

void PterodactylFollowController::glideTo(glm::vec3 target, float smoothing) {
    // The velocity is shared by the three flights and carries over between them, so a new target
    // bends the path instead of jerking the bird.
    transform().setPosition(smoothDamp(position(), target, velocity, smoothing, World::current().time().delta));
}

Routine PterodactylFollowController::FlightRight() {
    while (isFlightRight) {
        if (Object* hero = heroTransform.tryGet()) {
            // The height is fixed here, so the bird does not follow the hero's jumps; in
            // AttackFromLeft it does.
            targetPos = glm::vec3(hero->transform().position().x - 0.1f, yPos, 0);
            glideTo(targetPos, smoothTime);
        }
        co_await nextFrame();
    }
}

Routine PterodactylFollowController::WaitForAttack(float wait) {
    // The sound leads the attack by 2 s where the wait allows it. A wait of 2.4 plays it after 0.4
    // s; a wait of 1.6 gives -0.4, so it plays on the next frame, about 1.6 s ahead.
    start("DelaySound", DelaySound(wait - 2));
    co_await seconds(wait);
    // Ends the FlightRight loop. Left running beside AttackFromLeft, it would pull the bird toward
    // a second point in each frame.
    isFlightRight = false;
    currentState = FlightState::Attack;
    start("AttackFromLeft", AttackFromLeft());
    if (Animator* a = anim.tryGet()) a->setTrigger("Attack");
}

Routine PterodactylFollowController::DelaySound(float wait) {
    if (wait > 0)
        co_await seconds(wait);
    else
        co_await nextFrame();
    playAttackSound();
}

Routine PterodactylFollowController::AttackFromLeft() {
    // The loop has no time limit: the bird keeps 4 units ahead of the hero until AnimatorEndAttack
    // changes the state.
    while (currentState == FlightState::Attack) {
        if (Object* hero = heroTransform.tryGet()) {
            const glm::vec3 h = hero->transform().position();
            glideTo(glm::vec3(h.x + 4, h.y + 1, 0), smoothTime);
        }
        co_await nextFrame();
    }
}

Routine PterodactylFollowController::FlyAwayFromLeft() {
    // Twice the smoothing time makes the departure gentler than the attack, 0.6 s at the default
    // of 0.3. CheckHeroPos stops this loop when the bird is high enough.
    while (currentState == FlightState::FliesAway) {
        if (Object* hero = heroTransform.tryGet())
            glideTo(glm::vec3(hero->transform().position().x + 14, yPosStart, 0), 2 * smoothTime);
        co_await nextFrame();
    }
}

void PterodactylFollowController::AnimatorEndAttack() {
    // The state changes first because it both ends the AttackFromLeft loop and is the condition
    // under which FlyAwayFromLeft runs.
    currentState = FlightState::FliesAway;
    start("FlyAwayFromLeft", FlyAwayFromLeft());
}

void PterodactylFollowController::startAttack() {
    isFlightRight = false;
    isAttack = true;
    basePos = position().y;
    if (Animator* a = anim.tryGet()) a->setTrigger("Attack");
}

void PterodactylFollowController::DelayAttack(float wait) { start(attackAfter(wait)); }

Routine PterodactylFollowController::attackAfter(float wait) {
    co_await seconds(wait);
    if (Animator* a = anim.tryGet()) a->setTrigger("Attack");
}

// Leaves currentState alone, so the flight routines go on as they were; it is AnimatorEndAttack
// that starts the departure.
void PterodactylFollowController::EndAttack() {
    isAttack = false;
    isFliesAway = true;
}

void PterodactylFollowController::playAttackSound() {
    isSoundPlayed = true;
    playSoundEffect(SoundNames::PteroStart);
}

}  // namespace zarn
