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
class ParticleSystem;
class Rigidbody;

/// The big creature of chase and escape levels and of the boss cut scene: it runs along with the hero, ahead of it
/// (the hero chases it) or behind it (it chases the hero). It decides nothing by itself: the level spawner and the
/// run controller call its operations at fixed moments of the run, and each sets a speed and, where needed, starts
/// one timed schedule that changes it again. Every physics step it turns its run factor into a horizontal velocity
/// (`move` × `maxSpeed` units a second) with a slow wobble of ±0.25 on the factor. At the end of a failed chase it
/// measures its distance to the hero every frame and bites at 6 to 6.5 units, which ends the run half a second later.
///
/// One object of the level template, never pooled. Its child "BossTrigger" (a boss battle trigger that meets only
/// the hero) is shown only while a won chase lets the hero catch it: the catch begins the boss battle that ends the
/// level.
class EnemyChasingController final : public Component {
public:
    enum class TriggerModes { none = 0, escaping = 1, chasing = 2 };

    float maxSpeed = 10;  ///< Units a second at a run factor of 1.
    TriggerModes triggerMode = TriggerModes::none;
    LayerMask whatIsGround;
    Ref<Object> groundCheck;  ///< The child "GroundCheck".
    float groundedRadius = 0.02f;
    float move = 0;               ///< The current run factor.
    float moveSmoothTime = 0.3f;  ///< Seconds.
    float moveVelocity = 0;       ///< Rate of the smoothing, kept between steps.
    Ref<Animator> anim;
    Ref<CircleCollider> floorCollider;
    Ref<Camera> mainCamera;
    float randomShift = 0;  ///< Phase of the wobble, drawn at each enabling.
    glm::vec3 worldPosition{0.0f};
    float animSpeedRate = 1;
    float distToHero = 0;  ///< Hero x − enemy x at the last catch-up check.
    Ref<Object> hero;
    float speed = 1;  ///< The run factor every step aims at: 1 running, 0 after the cut-scene stop.
    Ref<ParticleSystem> dustSystem;
    bool isCollideHero = false;  ///< The contact with the dead hero has been reported.
    bool winMode = false;        ///< The next contact with the hero clears it instead of slowing down.
    glm::vec2 velVector{0.0f};
    Ref<Rigidbody> _rigidbody2D;

    static void describe(Schema<EnemyChasingController>& s);

    bool grounded() const { return grounded_; }

    /// Back at a run's start: small and ahead of the hero in a chase level (`escapingEnemy`), level-scaled and
    /// behind it in an escape level.
    void ResetState(bool escapingEnemy);
    /// The enemy's scale in an escape level, by the current level number.
    float GetChasingHeroScale() const;
    /// The chased enemy runs off: 12, 13, then 17 units a second, gone 4 s later.
    void RunFast();
    /// The chasing enemy falls back: 8, 6 after 2 s, 0 after 1 s more, gone 2 s later.
    void Slow();
    /// A won chase: the enemy slows to 6 so that the hero reaches it.
    void SlowToWin();
    /// A failed chase or escape: the enemy runs at 14 and bites once the hero is 6 to 6.5 units ahead.
    void ChaseEnd();
    /// The boss cut scene (only id 1): a run at 9.5 for 4 s, then a stop and a roar.
    void CutScene(int id);
    void Move(float newMove);

    // Animation events.
    void AnimatorRoar();
    void AnimatorStepSound() {}
    void AnimatorStepSwampSound() {}
    void landEffect() {}

    Routine Run();
    Routine SlowToZero();
    Routine CheckHeroPos();
    Routine PersecuteHero();
    Routine CheckObstaclePos(float wait);

private:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;

    /// Starts a schedule when the enemy is in the scene; a schedule cannot run on the inactive enemy.
    void schedule(std::string name, Routine routine);
    void showBossTrigger(bool shown);
    void setBodyType(bool kinematic);

    bool grounded_ = false;
};

template <>
inline const EnumNames<EnemyChasingController::TriggerModes> enumNames<EnemyChasingController::TriggerModes>{
    {"none", EnemyChasingController::TriggerModes::none},
    {"escaping", EnemyChasingController::TriggerModes::escaping},
    {"chasing", EnemyChasingController::TriggerModes::chasing}};

}  // namespace zarn
