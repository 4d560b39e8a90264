/*
 * Drives the big enemy by two numbers: speed, the run factor that Move smooths, and maxSpeed,
 * which scales the result into a velocity on each physics step. The operations set maxSpeed, and
 * several leave a timed routine to change it later. ResetState, ChaseEnd and CutScene call stopAll
 * first, so that an older routine cannot change the speed or hide the enemy in the middle of the
 * new phase. Contacts with the hero lower maxSpeed, use up winMode or report the kill of a dead
 * hero.
 */
#include "runner/enemies/EnemyChasingController.h"

#include <cmath>

#include "core/CoreServices.h"
#include "core/sound/SoundEffect.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Easing.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"
#include "runner/camera/Camera2DFollow.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

namespace {

constexpr const char* bossTriggerName = "BossTrigger";

/// The run controller on the object "GUI", or null outside a run.
RunnerGameController* runController() {
    Object* gui = World::current().find("GUI");
    return gui ? gui->get<RunnerGameController>() : nullptr;
}

}  // namespace

void EnemyChasingController::describe(Schema<EnemyChasingController>& s) {
    s.field("maxSpeed", &EnemyChasingController::maxSpeed)
        .field("triggerMode", &EnemyChasingController::triggerMode)
        .field("whatIsGround", &EnemyChasingController::whatIsGround)
        .field("groundedRadius", &EnemyChasingController::groundedRadius)
        .field("moveSmoothTime", &EnemyChasingController::moveSmoothTime)
        .field("animSpeedRate", &EnemyChasingController::animSpeedRate)
        .method("ResetState", &EnemyChasingController::ResetState)
        .method("RunFast", &EnemyChasingController::RunFast)
        .method("Slow", &EnemyChasingController::Slow)
        .method("SlowToWin", &EnemyChasingController::SlowToWin)
        .method("ChaseEnd", &EnemyChasingController::ChaseEnd)
        .method("CutScene", &EnemyChasingController::CutScene)
        .method("AnimatorRoar", &EnemyChasingController::AnimatorRoar)
        .method("AnimatorStepSound", &EnemyChasingController::AnimatorStepSound)
        .method("AnimatorStepSwampSound", &EnemyChasingController::AnimatorStepSwampSound)
        .method("landEffect", &EnemyChasingController::landEffect);
}

void EnemyChasingController::onCreate() {
    hero = World::current().findWithTag("Hero");
    anim = object().get<Animator>();
    groundCheck = object().child("GroundCheck");
    mainCamera = Camera::main();
    dustSystem = object().getInChildren<ParticleSystem>(true);
    _rigidbody2D = object().get<Rigidbody>();
    floorCollider = object().get<CircleCollider>();
}

// Undoes what the cut-scene stop leaves behind: the zero run factor, the Stop flag and the halted
// dust. maxSpeed is left as it is, for the operations to set.
void EnemyChasingController::onEnable() {
    randomShift = CoreServices::current().system.gameRandom.range(-2.0f, 2.0f);
    transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    speed = 1;
    if (Rigidbody* body = _rigidbody2D.tryGet()) {
        body->setAngularVelocity(0);
        body->setVelocity({0, 0});
    }
    if (Animator* a = anim.tryGet()) a->setBool("Stop", false);
    if (ParticleSystem* dust = dustSystem.tryGet()) dust->emitting = true;
    isCollideHero = false;
    showBossTrigger(false);
}

void EnemyChasingController::onPhysicsStep() {
    glm::vec2 probe(groundCheck ? groundCheck->transform().position() : position());
    grounded_ = Physics::exists() && Physics::current().overlapCircle(probe, groundedRadius, whatIsGround) != nullptr;
    Animator* a = anim.tryGet();
    if (a) a->setBool("Ground", grounded_);
    Move(speed);
    if (a) {
        a->setFloat("vSpeed", _rigidbody2D ? _rigidbody2D->velocity().y : 0.0f);
        a->setFloat("Speed", move);
    }
}

// The target swings between newMove - 0.25 and newMove + 0.25 about every 4.2 s. With newMove 1
// and maxSpeed 10 it stands for 7.5 to 12.5 units a second, and the smoothing narrows that range.
// The body's y velocity is kept, so that a fall goes on undisturbed.
void EnemyChasingController::Move(float newMove) {
    const float now = static_cast<float>(World::current().time().time);
    const float target = newMove + 0.25f * std::sin((now + randomShift) * 1.5f);
    move = smoothDamp(move, target, moveVelocity, moveSmoothTime, Time::physicsStep);
    if (Rigidbody* body = _rigidbody2D.tryGet()) {
        velVector = {move * maxSpeed, body->velocity().y};
        body->setVelocity(velVector);
    }
}

void EnemyChasingController::ResetState(bool escapingEnemy) {
    // Run leaves the body kinematic and the object inactive, so both are turned back before the
    // enemy is placed.
    setBodyType(false);
    stopAll();
    object().setActive(true);
    showBossTrigger(false);
    if (escapingEnemy) {
        transform().setLocalScale({0.25f, 0.25f, 1});
        transform().setPosition(Constants::enemyEscapingInitialPosition);
        maxSpeed = 10;
    } else {
        const float s = GetChasingHeroScale();
        transform().setLocalScale({s, s, 1});
        transform().setPosition(Constants::enemyChasingInitialPosition);
        maxSpeed = 10.1f;
    }
}

float EnemyChasingController::GetChasingHeroScale() const {
    const int n = GameManagerScript::CurrentLevelNumber;
    if (n < 10) return 0.5f;
    if (n < 19) return 0.42f;
    if (n < 28) return 0.35f;
    if (n < 37) return 0.31f;
    return 0.25f;
}

void EnemyChasingController::RunFast() { schedule("Run", Run()); }

void EnemyChasingController::Slow() {
    maxSpeed = 8;
    schedule("SlowToZero", SlowToZero());
}

void EnemyChasingController::SlowToWin() {
    setBodyType(false);
    winMode = true;
    maxSpeed = 6;
    showBossTrigger(true);
}

void EnemyChasingController::ChaseEnd() {
    stopAll();
    setBodyType(false);
    // The object has to be active before schedule, which drops a routine for an inactive enemy,
    // and the mode has to be escaping by then, or CheckHeroPos ends at its first look.
    object().setActive(true);
    showBossTrigger(false);
    maxSpeed = 14;
    triggerMode = TriggerModes::escaping;
    schedule("CheckHeroPos", CheckHeroPos());
}

void EnemyChasingController::CutScene(int id) {
    if (id != 1) return;
    stopAll();
    object().setActive(true);
    showBossTrigger(false);
    maxSpeed = 9.5f;
    triggerMode = TriggerModes::escaping;
    schedule("CheckObstaclePos", CheckObstaclePos(4));
}

// The steps only change maxSpeed; Move goes on turning it into velocity. At a factor of 1 the
// enemy covers 6, 6.5 and 51 units before it is hidden.
Routine EnemyChasingController::Run() {
    setBodyType(true);
    maxSpeed = 12;
    co_await seconds(0.5f);
    maxSpeed = 13;
    co_await seconds(0.5f);
    maxSpeed = 17;
    co_await seconds(3);
    object().setActive(false);
}

Routine EnemyChasingController::SlowToZero() {
    co_await seconds(2);
    maxSpeed = 6;
    co_await seconds(1);
    maxSpeed = 0;
    co_await seconds(2);
    object().setActive(false);
}

Routine EnemyChasingController::CheckHeroPos() {
    while (true) {
        Object* h = hero.tryGet();
        distToHero = h ? h->transform().position().x - position().x : 0.0f;
        if (triggerMode != TriggerModes::escaping) co_return;
        if (distToHero > 6.5f) {
            co_await nextFrame();
            continue;
        }
        if (distToHero > 6.0f) {
            co_await nextFrame();
            if (Animator* a = anim.tryGet()) a->setTrigger("Attack");
            schedule("PersecuteHero", PersecuteHero());
        }
        co_return;
    }
}

// The time speed is changed only after the wait, so the first half second of the attack is not
// affected by it. Without a run controller nothing follows.
Routine EnemyChasingController::PersecuteHero() {
    co_await seconds(0.5f);
    if (RunnerGameController* run = runController()) {
        run->setTimeSpeed(0.1f);
        run->GameOver(0.1f, true);
    }
}

Routine EnemyChasingController::CheckObstaclePos(float wait) {
    co_await seconds(wait);
    // Both have to be 0: with speed alone the wobble would still rock the enemy back and forth, at
    // up to a quarter of maxSpeed.
    speed = 0;
    maxSpeed = 0;
    if (Animator* a = anim.tryGet()) {
        a->setFloat("Speed", 0);
        a->setTrigger("Roar");
        // Stop stays true, and the dust below stays off, until the next onEnable.
        a->setBool("Stop", true);
    }
    if (ParticleSystem* dust = dustSystem.tryGet()) dust->emitting = false;
    // Counted from CutScene, the view turns to the hero after 4 + 2.5 = 6.5 s.
    if (Camera* camera = Camera::main())
        if (auto* follow = camera->object().get<Camera2DFollow>())
            follow->DelayCameraFollowTarget(2.5f, Camera2DFollow::FollowTarget::HERO);
}

void EnemyChasingController::AnimatorRoar() { playSoundEffect(SoundNames::VekkRoar); }

void EnemyChasingController::onCollisionEnter(const Collision& collision) {
    // The tag may be on the object hit or on the one that owns its body, so a collider on a child
    // of the hero counts as well.
    const bool isHero = (collision.object && collision.object->compareTag("Hero")) ||
                        (collision.rigidbody && collision.rigidbody->object().compareTag("Hero"));
    if (!isHero) return;
    GameManagerScript* manager = GameManagerScript::Instance();
    const bool heroDead = manager && manager->heroGameState.currentState == HeroGameState::HeroStates::dead;
    // isCollideHero lets the kill be reported once per enabling; later contacts with a dead hero
    // go to the branches below.
    if (heroDead && !isCollideHero) {
        isCollideHero = true;
        if (CharacterBehaviourScript* h = CharacterBehaviourScript::Instance()) h->chaseKillAnim();
    } else if (winMode) {
        winMode = false;
    } else {
        // Each such contact takes a tenth off: 10 becomes 9, then 8.1, until an operation or a
        // routine sets maxSpeed again.
        maxSpeed *= 0.9f;
    }
}

void EnemyChasingController::schedule(std::string name, Routine routine) {
    if (object().activeInHierarchy()) start(std::move(name), std::move(routine));
}

void EnemyChasingController::showBossTrigger(bool shown) {
    if (Object* trigger = object().child(bossTriggerName)) trigger->setActive(shown);
}

void EnemyChasingController::setBodyType(bool kinematic) {
    if (Rigidbody* body = _rigidbody2D.tryGet())
        body->setBodyType(kinematic ? Rigidbody::BodyType::Kinematic : Rigidbody::BodyType::Dynamic);
}

}  // namespace zarn
