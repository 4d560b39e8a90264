/*
 * Drives the animal by giving its body a horizontal velocity on each physics step, taken from a
 * smoothed run factor, until a trigger contact with the hero's head ends the run. isDead stops the
 * steps and isKnocked stops the sway; the contact sets both and tutorialReset clears both.
 * moveVelocity carries the smoothing's state from one pass to the next.
 */
#include "tutorials/stage/TutorialEnemyRunnerController.h"

#include <cmath>

#include "core/ui/Easing.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "tutorials/stage/TutorialCharacterPlatformController.h"

namespace zarn {

namespace {
/// The run factor it starts each step from, a little above the target, so that it never quite settles.
constexpr float startMove = 1.1f;
constexpr float swayAmount = 0.25f;
// In radians a second: one full sway takes 2π / 1.5, about 4.2 s.
constexpr float swayRate = 1.5f;
}  // namespace

void TutorialEnemyRunnerController::describe(Schema<TutorialEnemyRunnerController>& s) {
    s.field("maxSpeed", &TutorialEnemyRunnerController::maxSpeed)
        .field("BloodFx", &TutorialEnemyRunnerController::BloodFx)
        .field("moveSmoothTime", &TutorialEnemyRunnerController::moveSmoothTime);
    s.method("tutorialReset", &TutorialEnemyRunnerController::tutorialReset)
        .method("SetIsHitSlow", &TutorialEnemyRunnerController::SetIsHitSlow);
}

void TutorialEnemyRunnerController::onCreate() { anim = object().get<Animator>(); }

void TutorialEnemyRunnerController::onEnable() { tutorialReset(); }

void TutorialEnemyRunnerController::tutorialReset() {
    isKnocked = false;
    isDead = false;
    if (Animator* a = anim.tryGet()) {
        a->setBool("Death", false);
        a->setBool("Ground", true);
        // Enters the run state directly, with "Death" cleared beforehand so that it does not pull
        // the animator back.
        a->play("Run Tree", 0);
    }
}

void TutorialEnemyRunnerController::onPhysicsStep() {
    if (isDead) return;
    Move(1.0f, false, false);
    if (Animator* a = anim.tryGet()) a->setFloat("Speed", move);
}

void TutorialEnemyRunnerController::Move(float newMove, bool, bool) {
    const float dt = world().time().delta;
    // Starts from startMove on each step, not from the last move, so the factor is drawn from 1.1
    // towards newMove afresh every time.
    move = smoothDamp(startMove, newMove, moveVelocity, moveSmoothTime, dt);
    if (Rigidbody* body = object().get<Rigidbody>()) body->setVelocity({move * maxSpeed, body->velocity().y});
    if (!isKnocked) {
        const float sway = swayAmount * std::sin(swayRate * (static_cast<float>(world().time().time) + randomShift));
        // Runs after the velocity was set, so this result goes to the animator as "Speed" and
        // touches the body just through moveVelocity, which the next step's first pass continues
        // from. With newMove 1 the target swings between 0.75 and 1.25.
        move = smoothDamp(move, newMove + sway, moveVelocity, moveSmoothTime, dt);
    }
}

void TutorialEnemyRunnerController::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("HeroHead")) return;
    isDead = true;
    TutorialCharacterPlatformController::spawnOverStage(BloodFx, glm::vec3(glm::vec2(position()), 0.0f));
    Hit();
}

void TutorialEnemyRunnerController::Hit() {
    if (Animator* a = anim.tryGet()) a->setBool("Death", true);
    isKnocked = true;
}

}  // namespace zarn
