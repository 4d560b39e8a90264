#pragma once

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;
class Camera;
class CircleCollider;
class Collider;
class PlatformerCharacter2D;
class Rigidbody;

/// A small creature on the track ahead of the hero. It waits until the hero comes within 9 units, then runs off to
/// the right (`move` × `maxSpeed` units a second, with a slow wobble), jumping at the level's triggers tagged
/// "JumpTrigger". When the hero bites it (its head, tagged "HeroHead", touches the creature while the hero's
/// attack window is open) it is eaten: knocked down and dead 1.3 s later, 20 pieces of meat for the hero, a blood
/// burst and a floating label, and the mission event for an eaten small creature. At most one bite per life.
///
/// A pooled object: each enabling is a new life. Its blood template is the pool's start-up entry with index 5 and
/// its label the pooled template "EatEnemyEffect".
class EnemyRunnerController : public Component {
public:
    enum class RunTypes { chasing = 0, fleeing = 1 };

    RunTypes RunType = RunTypes::fleeing;
    bool facingRight = true;
    bool oneWayPlatform = false;  ///< Passing up through platforms: the floor collider is off.
    float maxSpeed = 10;          ///< Units a second at a run factor of 1.
    float jumpForce = 22;         ///< Newton-seconds of the jump impulse.
    LayerMask whatIsGround;
    Ref<Object> groundCheck;  ///< The child "GroundCheck".
    float groundedRadius = 0.02f;
    bool downTrigger = false;
    bool isKnocked = false;  ///< Bitten and falling; cleared 1.3 s later.
    bool isDead = false;     ///< No longer moved by its own code.
    bool isHitSlow = false;  ///< While knocked, the run eases to 0.4 instead of holding.
    float move = 0;          ///< The current run factor.
    float moveSmoothTime = 0.3f;
    float moveVelocity = 0;
    Ref<Animator> anim;
    Ref<CircleCollider> floorCollider;
    bool isWait = true;  ///< Waiting for the hero.
    Ref<Camera> mainCamera;
    bool isStarting = true;  ///< The start phase of the creature's first run.
    float randomShift = 0;   ///< Phase of the wobble, drawn once.
    glm::vec3 worldPosition{0.0f};
    float animSpeedRate = 1;
    float heroDistance = 0;  ///< Creature x − hero x at the last check.
    Ref<Object> hero;
    bool bloodSpawned = false;              ///< Bitten in this life.
    float lastJump = 0;                     ///< Game seconds of the last jump.
    Ref<PlatformerCharacter2D> platformer;  ///< The hero's motor, found on the first head contact.
    Ref<Object> eatEnemyFx;                 ///< The label's template.
    glm::vec2 velVector{0.0f};
    Ref<Rigidbody> _rigidbody2D;

    static void describe(Schema<EnemyRunnerController>& s);

    bool grounded() const { return grounded_; }

    virtual void Move(float newMove, bool attack);
    void startRun();
    void SetIsHitSlow() { isHitSlow = true; }
    bool isVekkKnocked() const { return isKnocked; }
    void cancelIsStarting() { isStarting = false; }
    void ResetKnocked();
    void Hit();
    void GetHit();

    Routine CheckHeroPos(float period);
    Routine UpdateAnimator();

protected:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    /// Whether the head in this trigger belongs to a hero whose attack window is open.
    bool heroBites(Collider& head);

    bool grounded_ = false;
};

template <>
inline const EnumNames<EnemyRunnerController::RunTypes> enumNames<EnemyRunnerController::RunTypes>{
    {"chasing", EnemyRunnerController::RunTypes::chasing}, {"fleeing", EnemyRunnerController::RunTypes::fleeing}};

}  // namespace zarn
