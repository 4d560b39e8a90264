#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace zarn {

class Animator;
class CircleCollider;
class GameManagerScript;
class HeroGameState;
class ParticleSystem;
class Rigidbody;

/// The hero's motor: it turns one call of Move a frame (run factor and the player's commands) into velocities,
/// impulses and animator parameters, and decides once per physics step whether the hero stands on ground and
/// whether its one-way floor collider takes part in contacts. The hero runs on its own from left to right at
/// `move` × `maxSpeed` world units per second; the player only jumps, drops, crouches, attacks or slows down.
///
/// The runner's hero is PlatformerMultipleCharacter2D, which loads its body at run time; other heroes (menu,
/// cave, tutorial) build on this class with their own bodies on the same object.
class PlatformerCharacter2D : public Component {
public:
    static void describe(Schema<PlatformerCharacter2D>& s) { describeMotor(s); }
    /// The motor's fields and methods, for the describe of each hero built on it.
    template <class T>
    static void describeMotor(Schema<T>& s);

    bool oneWayPlatform = false;  ///< The hero passes up through platforms: the floor collider is off.
    float maxSpeed = 20.0f;       ///< Units per second at run factor 1; every run sets 10, super speed 15.
    float jumpForce = 85.0f;      ///< Impulse of a jump (N·s); the air push down is a quarter of it.
    float crouchSpeed = 0.5f;     ///< Factor on the run input while crouching.
    bool airControl = false;      ///< Move sets the velocity while airborne too.
    LayerMask whatIsGround;       ///< The layers that count as ground.
    int heroState = 1;            ///< Growth stage, 1 to 3: picks the roar.
    Ref<Object> groundCheck;      ///< The ground probe point (child "GroundCheck").
    float groundedRadius = 0.5f;  ///< Radius of the ground probe circle, units.
    bool grounded = false;        ///< Stands on ground, as the last physics step found.
    bool downTrigger = false;     ///< A drop through the platform below is under way.
    bool isDownForce = false;     ///< The air push down was used and cools down.
    bool isKnocked = false;       ///< Knocked: input is ignored.
    bool isHitSlow = false;       ///< While knocked, the run eases to 0.4 instead of freezing.
    float move = 0.0f;            ///< The run factor after crouch, swamp and smoothing.
    float moveSmoothTime = 0.3f;  ///< Seconds.
    float moveVelocity = 0.0f;    ///< Rate state of the smoothing of `move`; never reset.
    Ref<Rigidbody> rigBody;
    Ref<Animator> anim;
    Ref<CircleCollider> floorCollider;  ///< The one-way floor contact at the feet.
    bool isAttack = false;              ///< The attack window is open (animation events).
    float roarFrequency = 15.0f;        ///< Seconds between roars.
    float maxVelocityY = 18.0f;         ///< A faster rise is damped.
    float minVelocityY = -22.0f;        ///< The fall never gets faster.
    float swampFactor = 0.5f;           ///< Factor on the run input in a swamp or lava.
    bool isSwamp = false;
    bool isLava = false;
    bool jumpReset = true;           ///< A ground jump is allowed; false for 0.11 s after each one.
    float blinkTime = 5.0f;          ///< Seconds between blinks.
    bool doubleJump = false;         ///< The air jump was used since the hero last stood on ground.
    bool doubleJumpEnabled = false;  ///< The air jump is available at all.
    Ref<GameManagerScript> gameMangerScript;
    bool isFirstStep = false;  ///< Alternates the two wading sounds.
    Ref<ParticleSystem> DoubleJumpFx;
    Ref<ParticleSystem> dustSystem;
    glm::vec2 fallDown{8.0f, -8.0f};  ///< Velocity forced below y −4.
    Ref<Object> _transform;           ///< The hero root.

    /// One motor step; once per frame. `newMove` is the run factor (1, or 0.5 while slowing).
    void Move(float newMove, bool crouch, bool jump, bool attack, bool down, bool isTutorial);
    /// Back to running: alive, unknocked, dry, at speed 10, roar and blink started afresh.
    virtual void ResetState();

    void setDownTrigger(bool value);
    void cancelDownTrigger() { downTrigger = false; }
    /// Allows the next ground jump after `time` seconds of game time.
    Routine resetJump(float time);
    Routine CancelIsDownForce();
    void Hit();
    void ResetKnocked();
    void SetIsHitSlow() { isHitSlow = true; }
    void EndChase() { isHitSlow = true; }
    void LyingDead();
    void ChaseKill() {}
    void Dead();
    void SuperSpeed(bool on) { maxSpeed = on ? 15.0f : 10.0f; }
    void SetDoubleJump(bool value) { doubleJumpEnabled = value; }
    void SetIsSwamp(bool value) { isSwamp = value; }
    void SetIsLava(bool value) { isLava = value; }
    bool getIsAttack() const { return isAttack; }

    // Animation events of the body.
    void setIsAttack(int value);
    void AnimatorStepSound();
    void AnimatorStepSwampSound();
    void AnimatorRoarSound() {}

    /// The game manager's hero record, or null without a game manager.
    HeroGameState* heroGameState() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onPhysicsStep() override;

    /// Takes the parts of a body: probe point, animator, floor collider and the emitters below "GroundCheck".
    void takeBody(Object& body);
    /// Puts on a body made from `bodyTemplate` as the child "CurrentCharacter" in place of `current` (renamed first,
    /// so that the name is the new one's alone), takes its parts and starts the routines anew; `worn` runs with the
    /// new body on, and the old one goes after it.
    void wearBody(const Object& bodyTemplate, Ref<Object>& current, const std::function<void()>& worn = {});
    /// Something solid of the ground layers, other than the hero, is within the probe circle at `at`.
    bool standsOn(glm::vec2 at, const Rigidbody& body) const;
    void startRoutines();
    void stopRoutines();
    Routine AutoRoar();
    Routine Blink();
};

template <class T>
void PlatformerCharacter2D::describeMotor(Schema<T>& s) {
    s.field("oneWayPlatform", &PlatformerCharacter2D::oneWayPlatform)
        .field("maxSpeed", &PlatformerCharacter2D::maxSpeed)
        .field("jumpForce", &PlatformerCharacter2D::jumpForce)
        .field("crouchSpeed", &PlatformerCharacter2D::crouchSpeed)
        .field("airControl", &PlatformerCharacter2D::airControl)
        .field("whatIsGround", &PlatformerCharacter2D::whatIsGround)
        .field("heroState", &PlatformerCharacter2D::heroState)
        .field("groundedRadius", &PlatformerCharacter2D::groundedRadius)
        .field("moveSmoothTime", &PlatformerCharacter2D::moveSmoothTime)
        .field("roarFrequency", &PlatformerCharacter2D::roarFrequency)
        .field("maxVelocityY", &PlatformerCharacter2D::maxVelocityY)
        .field("minVelocityY", &PlatformerCharacter2D::minVelocityY)
        .field("swampFactor", &PlatformerCharacter2D::swampFactor)
        .field("blinkTime", &PlatformerCharacter2D::blinkTime)
        .field("doubleJumpEnabled", &PlatformerCharacter2D::doubleJumpEnabled)
        .field("DoubleJumpFx", &PlatformerCharacter2D::DoubleJumpFx)
        .field("fallDown", &PlatformerCharacter2D::fallDown)
        .method("ResetState", &PlatformerCharacter2D::ResetState)
        .method("setDownTrigger", &PlatformerCharacter2D::setDownTrigger)
        .method("cancelDownTrigger", &PlatformerCharacter2D::cancelDownTrigger)
        .method("Hit", &PlatformerCharacter2D::Hit)
        .method("ResetKnocked", &PlatformerCharacter2D::ResetKnocked)
        .method("SetIsHitSlow", &PlatformerCharacter2D::SetIsHitSlow)
        .method("EndChase", &PlatformerCharacter2D::EndChase)
        .method("LyingDead", &PlatformerCharacter2D::LyingDead)
        .method("ChaseKill", &PlatformerCharacter2D::ChaseKill)
        .method("Dead", &PlatformerCharacter2D::Dead)
        .method("SuperSpeed", &PlatformerCharacter2D::SuperSpeed)
        .method("SetDoubleJump", &PlatformerCharacter2D::SetDoubleJump)
        .method("SetIsSwamp", &PlatformerCharacter2D::SetIsSwamp)
        .method("SetIsLava", &PlatformerCharacter2D::SetIsLava)
        .method("setIsAttack", &PlatformerCharacter2D::setIsAttack)
        .method("AnimatorStepSound", &PlatformerCharacter2D::AnimatorStepSound)
        .method("AnimatorStepSwampSound", &PlatformerCharacter2D::AnimatorStepSwampSound)
        .method("AnimatorRoarSound", &PlatformerCharacter2D::AnimatorRoarSound);
}

}  // namespace zarn
