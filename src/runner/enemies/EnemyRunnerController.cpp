/*
 * Runs a small enemy that waits until the hero is near, then runs and jumps, and dies when bitten.
 * onEnable starts a polling routine; once that ends the wait, onFrame calls Move each frame, while
 * onPhysicsStep decides whether the enemy stands, and Move drives the body only when it does.
 * Trigger contacts start jumps or, from an attacking hero's head, GetHit, which spawns the
 * effects, gives the hero meat and leaves the enemy knocked until ResetKnocked marks it dead.
 */
#include "runner/enemies/EnemyRunnerController.h"

#include <cmath>

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Easing.h"
#include "core/ui/InsideUnitSphere.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"
#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn {

namespace {

/// The place of the blood burst in the pool's start-up list.
constexpr size_t bloodPoolEntry = 5;
constexpr int meatPerBite = 20;

float now() { return static_cast<float>(World::current().time().time); }

glm::vec2 insideUnitCircle(Random& random) {
    // Draws points in the square until one is inside the circle, which keeps the spread even;
    // about 79 of 100 draws pass.
    while (true) {
        const glm::vec2 p(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void EnemyRunnerController::describe(Schema<EnemyRunnerController>& s) {
    s.field("RunType", &EnemyRunnerController::RunType)
        .field("facingRight", &EnemyRunnerController::facingRight)
        .field("maxSpeed", &EnemyRunnerController::maxSpeed)
        .field("jumpForce", &EnemyRunnerController::jumpForce)
        .field("whatIsGround", &EnemyRunnerController::whatIsGround)
        .field("groundedRadius", &EnemyRunnerController::groundedRadius)
        .field("moveSmoothTime", &EnemyRunnerController::moveSmoothTime)
        .field("animSpeedRate", &EnemyRunnerController::animSpeedRate)
        .method("SetIsHitSlow", &EnemyRunnerController::SetIsHitSlow)
        .method("cancelIsStarting", &EnemyRunnerController::cancelIsStarting)
        .method("ResetKnocked", &EnemyRunnerController::ResetKnocked);
}

void EnemyRunnerController::onCreate() {
    groundCheck = object().child("GroundCheck");
    anim = object().get<Animator>();
    floorCollider = object().get<CircleCollider>();
    mainCamera = Camera::main();
    randomShift = CoreServices::current().system.gameRandom.range(-2.0f, 2.0f);
    hero = World::current().findWithTag("Hero");
    eatEnemyFx = ObjectPool::findPrefabByName("EatEnemyEffect");
    _rigidbody2D = object().get<Rigidbody>();
}

void EnemyRunnerController::onEnable() {
    isDead = false;
    bloodSpawned = false;
    isWait = true;
    // Taken as standing until the next physics step probes the ground.
    grounded_ = true;
    if (Animator* a = anim.tryGet()) a->setBool("Ground", true);
    start("CheckHeroPos", CheckHeroPos(0.2f));
}

Routine EnemyRunnerController::CheckHeroPos(float period) {
    while (true) {
        co_await seconds(period);
        Object* h = hero.tryGet();
        // Positive while the enemy is ahead. With the enemy at x 30, a hero at 20 gives 10 and the
        // wait goes on; at 21.5 it gives 8.5 and the run starts. A missing hero counts as 0, so
        // the run starts at the first check.
        heroDistance = h ? position().x - h->transform().position().x : 0.0f;
        if (heroDistance < 9) {
            startRun();
            co_return;
        }
    }
}

void EnemyRunnerController::startRun() {
    isWait = false;
    invoke("cancelIsStarting", 2);
    start("UpdateAnimator", UpdateAnimator());
}

Routine EnemyRunnerController::UpdateAnimator() {
    while (true) {
        co_await seconds(0.05f);
        if (Animator* a = anim.tryGet()) {
            a->setBool("Ground", grounded_);
            a->setFloat("vSpeed", grounded_ || !_rigidbody2D ? 0.0f : _rigidbody2D->velocity().y);
        }
    }
}

void EnemyRunnerController::onFrame() {
    if (!isDead && !isWait) Move(1, false);
}

void EnemyRunnerController::Move(float newMove, bool) {
    const float dt = World::current().time().delta;
    if (isStarting) {
        // The smoothing starts from 1.1 each time and not from the last move, so with newMove 1
        // the factor stays a little above 1 during the start.
        move = smoothDamp(1.1f, newMove, moveVelocity, moveSmoothTime, dt);
    } else if (!isKnocked) {
        const float target = newMove + 0.25f * std::sin((now() + randomShift) * 1.5f);
        move = smoothDamp(move, target, moveVelocity, moveSmoothTime, dt);
    } else if (isHitSlow) {
        // A knocked enemy without isHitSlow reaches none of these branches and keeps its last
        // factor.
        move = smoothDamp(move, 0.4f, moveVelocity, moveSmoothTime, dt);
    }
    // Move leaves the body alone in the air, so a jump keeps its forward speed.
    if (!grounded_) return;
    if (Animator* a = anim.tryGet()) a->setFloat("Speed", std::abs(move * animSpeedRate));
    if (Rigidbody* body = _rigidbody2D.tryGet()) {
        velVector = {move * maxSpeed, body->velocity().y};
        body->setVelocity(velVector);
    }
}

void EnemyRunnerController::onPhysicsStep() {
    const glm::vec2 probe(groundCheck ? groundCheck->transform().position() : position());
    grounded_ = Physics::exists() && Physics::current().overlapCircle(probe, groundedRadius, whatIsGround) != nullptr;
    const float vy = _rigidbody2D ? _rigidbody2D->velocity().y : 0.0f;
    // A rise faster than 5 counts as airborne even if the probe still touches the ground, as it
    // can just after a jump.
    if (!grounded_ || vy > 5) {
        grounded_ = false;
        oneWayPlatform = true;
    } else {
        oneWayPlatform = false;
    }
    CircleCollider* floor = floorCollider.tryGet();
    // Off the ground the floor collider is disabled, so that the enemy can rise through a
    // platform; a fall faster than 10 enables it again. The probe does not need this collider, so
    // ground found during a slower fall enables it too.
    if (vy < -10) {
        oneWayPlatform = false;
        if (floor) floor->setEnabled(true);
    } else if (floor) {
        floor->setEnabled(!oneWayPlatform);
    }
}

bool EnemyRunnerController::heroBites(Collider& head) {
    if (!platformer) platformer = head.object().getInParent<PlatformerCharacter2D>();
    const PlatformerCharacter2D* motor = platformer.tryGet();
    return motor && motor->getIsAttack();
}

void EnemyRunnerController::onTriggerEnter(Collider& other) {
    const Object& o = other.object();
    if (o.compareTag("HeroHead")) {
        if (!isDead && !bloodSpawned && heroBites(other)) GetHit();
    } else if (o.compareTag("JumpTrigger")) {
        if (isKnocked || isDead || !grounded_) return;
        // Keeps closely spaced jump triggers from adding a second impulse within half a second.
        if (now() - lastJump > 0.5f) {
            lastJump = now();
            grounded_ = false;
            if (Rigidbody* body = _rigidbody2D.tryGet()) body->addImpulse({0, jumpForce});
        }
    }
}

// Covers an attack that begins when the head is already inside the enemy's trigger.
void EnemyRunnerController::onTriggerStay(Collider& other) {
    if (other.object().compareTag("HeroHead") && !bloodSpawned && !isDead && heroBites(other)) GetHit();
}

void EnemyRunnerController::GetHit() {
    // Set before anything else, because isDead follows only 1.3 s later and the head may touch
    // again in between; this flag keeps the meat and the effects to one bite.
    bloodSpawned = true;
    Hit();
    const glm::vec3 at = position();
    Camera* camera = mainCamera.tryGet();
    const auto& pools = ObjectPool::instance().startupPools;
    if (pools.size() > bloodPoolEntry && pools[bloodPoolEntry].prefab) {
        const glm::vec2 p = glm::vec2(at) + insideUnitCircle(effectsRandom());
        Object& blood = Spawn(pools[bloodPoolEntry].prefab, glm::vec3(p, 0));
        if (camera) blood.setParent(&camera->object(), true);
        if (ParticleSystem* particles = blood.getInChildren<ParticleSystem>(true)) {
            particles->sortingLayer = SortingLayer("Foreground");
            particles->order = 1000;
        }
    }
    if (eatEnemyFx) {
        Object& label = Spawn(eatEnemyFx, glm::vec3(at.x - 1, at.y + 2, 0));
        if (camera) label.setParent(&camera->object(), true);
    }
    if (GameManagerScript* manager = GameManagerScript::Instance()) {
        manager->heroGameState.collectMeats(meatPerBite);
        manager->EventEatSmallVekk();
    }
}

// Until ResetKnocked, onFrame still calls Move, so the body runs on after the bite; once isDead is
// set, those calls stop.
void EnemyRunnerController::Hit() {
    if (Animator* a = anim.tryGet()) a->setBool("Death", true);
    isKnocked = true;
    invoke("ResetKnocked", 1.3f);
}

void EnemyRunnerController::ResetKnocked() {
    isHitSlow = false;
    isKnocked = false;
    isDead = true;
}

}  // namespace zarn
