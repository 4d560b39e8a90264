/*
 * Flies the bird by three flags that onFrame turns into movement: level flight to the left, the
 * swoop and the departure. Enabling starts Init, which places the bird and starts a repeated check
 * of the hero's distance; that check plays the sound and later starts the swoop. The swoop ends by
 * height in onFrame or by the event EndAttack, whichever comes first.
 */
#include "runner/enemies/PterodactylController.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundEffect.h"
#include "core/ui/Easing.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace zarn {

void PterodactylController::describe(Schema<PterodactylController>& s) {
    s.field("maxSpeed", &PterodactylController::maxSpeed)
        .field("smoothTime", &PterodactylController::smoothTime)
        .method("EndAttack", &PterodactylController::EndAttack)
        .method("AnimatorEndAttack", &PterodactylController::AnimatorEndAttack)
        .method("BackToBasePose", &PterodactylController::BackToBasePose)
        .method("DelayAttack", &PterodactylController::DelayAttack)
        .method("playAttackSound", &PterodactylController::playAttackSound);
}

void PterodactylController::onCreate() {
    anim = object().get<Animator>();
    mainCamera = Camera::main();
    rigBody = object().get<Rigidbody>();
    heroTransform = World::current().findWithTag("Hero");
}

void PterodactylController::onEnable() { start("Init", Init()); }

void PterodactylController::onDisable() {
    stopAll();
    isFliesAway = false;
    isFlightLeft = true;
    isAttack = false;
    isSoundPlayed = false;
}

Routine PterodactylController::Init() {
    // The x is read after this wait, so a position given to the bird in the frame it is enabled is
    // kept; only height and depth are overwritten.
    co_await nextFrame();
    const glm::vec3 at = position();
    transform().setPosition(glm::vec3(at.x, 2.6f, 0));
    isFliesAway = false;
    isFlightLeft = true;
    isAttack = false;
    isSoundPlayed = false;
    start("CheckHeroPos", CheckHeroPos(0.1f));
}

Routine PterodactylController::CheckHeroPos(float waitTime) {
    while (true) {
        co_await seconds(waitTime);
        Object* hero = heroTransform.tryGet();
        heroDistance = hero ? position().x - hero->transform().position().x : 0.0f;
        // One step per check: a bird that starts 5 units ahead screeches at the first check and
        // swoops at the next, 0.1 s later.
        if (heroDistance < 24 && !isSoundPlayed) {
            playAttackSound();
        } else if (heroDistance < 7 && !isAttack && !isFliesAway) {
            startAttack();
            co_return;
        }
    }
}

void PterodactylController::startAttack() {
    isFlightLeft = false;
    isAttack = true;
    basePos = position().y;
    if (Animator* a = anim.tryGet()) a->setTrigger("Attack");
}

void PterodactylController::onFrame() {
    Rigidbody* body = rigBody.tryGet();
    if (isFlightLeft && body) body->setVelocity({-maxSpeed, body->velocity().y});
    if (isAttack) {
        Object* hero = heroTransform.tryGet();
        if (hero) {
            const glm::vec3 h = hero->transform().position();
            targetPos = glm::vec3(h.x + 4.5f, h.y + 1, 0);
            transform().setPosition(
                smoothDamp(position(), targetPos, velocity, smoothTime, World::current().time().delta));
            // The target is 1 above the hero and smoothing only creeps up to it, so the swoop
            // counts as done slightly early: below 1.1 with the hero at height 0.
            if (position().y < h.y + 1.1f) {
                isAttack = false;
                isFliesAway = true;
            }
        }
    }
    // Written last, so that it overrides the level flight above if EndAttack arrives while
    // isFlightLeft is still set.
    if (isFliesAway && body) body->setVelocity({-maxSpeed, maxSpeed});
}

void PterodactylController::playAttackSound() {
    isSoundPlayed = true;
    playSoundEffect(SoundNames::PteroStart);
}

void PterodactylController::EndAttack() {
    isAttack = false;
    isFliesAway = true;
}

void PterodactylController::BackToBasePose() { spdlog::info("BackToBasePose"); }

// Only the animation is triggered after the wait; the flags, and so the flight, stay as they are.
void PterodactylController::DelayAttack(float wait) { start(attackAfter(wait)); }

Routine PterodactylController::attackAfter(float wait) {
    co_await seconds(wait);
    if (Animator* a = anim.tryGet()) a->setTrigger("Attack");
}

}  // namespace zarn
