/*
 * Drives the hero from two sides. Move turns commands into velocity, impulses and animator
 * parameters, while onPhysicsStep probes the ground, limits the vertical speed and switches the
 * floor collider. They meet in shared flags: Move starts a drop through downTrigger, the physics
 * step derives grounded and oneWayPlatform, and the next Move judges jumps by them. Timed flags
 * are cleared later by routines or by methods invoked by name. takeBody binds the parts of the
 * worn body, and a part that is missing is skipped where it would be used.
 */
#include "runner/hero/PlatformerCharacter2D.h"

#include <cmath>

#include "core/sound/SoundEffect.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Easing.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
// stopRoutines stops the routines by these same names, so both places must share them.
constexpr const char* roarRoutine = "AutoRoar";
constexpr const char* blinkRoutine = "Blink";
constexpr float dropSeconds = 0.4f;    // how long a drop through the platform below lasts
constexpr float jumpCooldown = 0.11f;  // seconds between ground jumps
constexpr float knockSeconds = 1.3f;
constexpr float hitSlowMove = 0.4f;         // the run factor a slowed knock eases to
constexpr float risingThroughSpeed = 5.0f;  // rising faster than this through a platform is airborne
constexpr float fallFloorY = -4.0f;         // below this the run gives way to the fall velocity
constexpr float dropFloorY = -2.0f;         // a drop ignores the ground only above this
constexpr float landingY = -1.35f;          // falling below this brings the floor back, even in a drop

ParticleSystem* emitterAt(Object& root, const char* path) {
    Object* o = root.child(path);
    return o ? o->get<ParticleSystem>() : nullptr;
}

void play(const Ref<ParticleSystem>& fx) {
    if (ParticleSystem* p = fx.tryGet()) p->play();
}
}  // namespace

HeroGameState* PlatformerCharacter2D::heroGameState() const {
    GameManagerScript* manager = gameMangerScript.tryGet();
    // The member is filled only in onStart, so earlier calls rely on the instance.
    if (!manager) manager = GameManagerScript::Instance();
    return manager ? &manager->heroGameState : nullptr;
}

void PlatformerCharacter2D::onCreate() {
    _transform = object().self();
    rigBody = object().get<Rigidbody>();
    takeBody(object());
    startRoutines();
}

void PlatformerCharacter2D::takeBody(Object& body) {
    groundCheck = body.child("GroundCheck");
    anim = body.get<Animator>();
    floorCollider = body.get<CircleCollider>();
    // A template may name its own jump puff; the body's puff, else its dust, stands in.
    if (!DoubleJumpFx || &body != &object()) {
        ParticleSystem* puff = emitterAt(body, "GroundCheck/DoubleJumpPoofFx");
        DoubleJumpFx = puff ? puff : emitterAt(body, "GroundCheck/RunDustEffect");
    }
    dustSystem = emitterAt(body, "GroundCheck/RunDustEffect");
}

void PlatformerCharacter2D::wearBody(const Object& bodyTemplate, Ref<Object>& current,
                                     const std::function<void()>& worn) {
    Object* old = current.tryGet();
    if (old) old->setName("OldCharacter");
    Object& made = instantiate(bodyTemplate, &object());
    made.transform().setLocalPosition(glm::vec3(0.0f));
    made.setName("CurrentCharacter");

    _transform = object().self();
    // The references move to the new body before the old one is destroyed, so `worn` already works
    // with the new parts.
    takeBody(made);
    startRoutines();
    // The default argument is an empty function, and calling that would throw.
    if (worn) worn();

    if (old) destroy(*old);
    current = made.self();
}

void PlatformerCharacter2D::onStart() { gameMangerScript = GameManagerScript::Instance(); }

void PlatformerCharacter2D::onEnable() { ResetState(); }

void PlatformerCharacter2D::ResetState() {
    if (Animator* a = anim.tryGet()) {
        a->setBool("Death", false);
        a->play("Idle", 0);
        // A body may have a single animator layer, and then there is no attack layer to reset.
        if (a->layerCount() > 1) a->play("IdleAttack", 1);
    }
    isSwamp = false;
    isKnocked = false;
    isLava = false;
    maxSpeed = 10.0f;
    // Stopping first restarts both waits: at the default settings the next roar comes 15 s after
    // the reset, however long the old wait had run.
    stopRoutines();
    startRoutines();
}

void PlatformerCharacter2D::startRoutines() {
    start(roarRoutine, AutoRoar());
    start(blinkRoutine, Blink());
}

void PlatformerCharacter2D::stopRoutines() {
    stop(roarRoutine);
    stop(blinkRoutine);
}

void PlatformerCharacter2D::onPhysicsStep() {
    Rigidbody* body = rigBody.tryGet();
    if (!body) return;
    const float y = object().transform().position().y;

    // Ground and one-way state.
    if (downTrigger && y > dropFloorY) {
        // During a drop the probe is not consulted, so the hero counts as airborne even while
        // still touching the platform.
        oneWayPlatform = true;
        grounded = false;
    } else {
        Object* probe = groundCheck.tryGet();
        const glm::vec2 at =
            probe ? glm::vec2(probe->transform().position()) : glm::vec2(object().transform().position());
        const bool touching = standsOn(at, *body);
        // A hero passing up through a platform touches it with the probe circle; at a rise of 10
        // it stays airborne, at 3 it is grounded.
        if (!touching || body->velocity().y > risingThroughSpeed) {
            grounded = false;
            oneWayPlatform = true;
        } else {
            grounded = true;
            oneWayPlatform = false;
        }
    }

    // Vertical speed limits.
    glm::vec2 v = body->velocity();
    if (v.y < minVelocityY) {
        v.y = minVelocityY;
        body->setVelocity(v);
    } else if (v.y > maxVelocityY) {
        // This scales the whole vector: a velocity of (10, 20) becomes (7, 14). The fall limit
        // above changes only the vertical part.
        v *= 0.7f;
        body->setVelocity(v);
    }

    // Landing: falling brings the floor back.
    if ((v.y < -3.0f && !downTrigger) || (v.y < 0.0f && y < landingY)) oneWayPlatform = false;

    // This must follow the landing rule, which can overrule the probe: falling at 4 units per
    // second outside a drop enables the collider before any ground is touched.
    if (CircleCollider* floor = floorCollider.tryGet()) floor->setEnabled(!oneWayPlatform);

    if (Animator* a = anim.tryGet()) {
        if (grounded) {
            a->setFloat("vSpeed", 0.0f);
        } else {
            // Leaving the ground ends the swamp, so the slower factor does not last through a
            // jump.
            isSwamp = false;
            a->setFloat("vSpeed", v.y);
        }
        a->setBool("Ground", grounded);
    }
}

bool PlatformerCharacter2D::standsOn(glm::vec2 at, const Rigidbody& body) const {
    if (!Physics::exists()) return false;
    // Only something solid carries the hero: meat, bonuses and hazards' triggers share the ground's layers, and the
    // hero's own colliders may too.
    for (Collider* c : Physics::current().overlapCircleAll(at, groundedRadius, whatIsGround))
        if (!c->trigger() && c->attachedBody() != &body) return true;
    return false;
}

void PlatformerCharacter2D::Move(float newMove, bool crouch, bool jump, bool attack, bool down, bool isTutorial) {
    Rigidbody* body = rigBody.tryGet();
    Animator* a = anim.tryGet();
    const float dt = World::current().time().delta;

    // Input to run factor.
    if (!isKnocked) {
        // Slowing and crouching multiply: 0.5 × 0.5 gives 0.25, and a swamp halves that again to
        // 0.125 at the default factors.
        const float target = crouch ? crouchSpeed * newMove : newMove;
        // Tutorial and swamp take the target at once; otherwise the factor eases towards it, with
        // moveVelocity carrying the rate from call to call.
        if (isTutorial)
            move = target;
        else if (isSwamp)
            move = target * swampFactor;
        else
            move = smoothDamp(move, target, moveVelocity, moveSmoothTime, dt);

        if (down) {
            // On the ground, down starts a drop and cancels the crouch; in the air it becomes a
            // push.
            if (grounded) {
                setDownTrigger(true);
                crouch = false;
            } else if (!isDownForce && body) {
                // Clearing the vertical speed first gives the push the same effect from a rise or
                // a fall. At the default jump force it is 0.25 × 85 = 21.25 N·s.
                body->setVelocity({body->velocity().x, 0.0f});
                body->addImpulse({0.0f, -0.25f * jumpForce});
                isDownForce = true;
                start(CancelIsDownForce());
            }
        }
        if (a) a->setBool("Crouch", crouch);
    } else if (isHitSlow) {
        // Without isHitSlow a knocked hero keeps the factor it had when hit.
        move = smoothDamp(move, hitSlowMove, moveVelocity, moveSmoothTime, dt);
    }

    // Run and ground jump.
    if ((grounded || airControl) && body) {
        if (a) a->setFloat("Speed", std::abs(move));
        if (object().transform().position().y > fallFloorY)
            body->setVelocity({move * maxSpeed, body->velocity().y});
        else
            body->setVelocity(fallDown);

        // grounded stays true until a physics step clears it, and several frames can pass before
        // that. jumpReset keeps a second press in that gap from adding another impulse.
        if (grounded && jump && !oneWayPlatform && !isKnocked && jumpReset) {
            jumpReset = false;
            play(DoubleJumpFx);
            start(resetJump(jumpCooldown));
            if (a) {
                a->setTrigger("Jump");
                a->setBool("Ground", false);
            }
            body->addImpulse({0.0f, jumpForce});
        }
    }

    // Air jump: one per time off the ground.
    if (doubleJumpEnabled) {
        // A press that has just made a ground jump cannot also fire this one, because grounded is
        // still true in the same call.
        if (jump && !grounded && !doubleJump && !isKnocked && body) {
            body->addImpulse({0.0f, jumpForce});
            doubleJump = true;
            play(DoubleJumpFx);
            if (GameManagerScript* manager = GameManagerScript::Instance())
                manager->PlayVekkSound(SoundNames::VekkJump);
        }
        if (grounded) doubleJump = false;
    }

    // Attack: only from running or landing.
    if (attack && !isKnocked && a && (a->isInState("Run Tree", 0) || a->isInState("JumpLand", 0)))
        a->setTrigger("Attack");
}

// Repeated calls during a drop do not prolong it: only the first one sets the timer.
void PlatformerCharacter2D::setDownTrigger(bool value) {
    if (!value) {
        downTrigger = false;
        return;
    }
    if (downTrigger) return;
    downTrigger = true;
    // The string is the name under which describeMotor registers the method, so the two must
    // change together.
    invoke("cancelDownTrigger", dropSeconds);
}

Routine PlatformerCharacter2D::resetJump(float time) {
    co_await seconds(time);
    jumpReset = true;
}

Routine PlatformerCharacter2D::CancelIsDownForce() {
    co_await seconds(0.3f);
    isDownForce = false;
}

void PlatformerCharacter2D::Hit() {
    // A hit in the air or during a knock is ignored, so a knock lasts 1.3 s and cannot be extended
    // by further hits.
    if (isKnocked || !grounded) return;
    if (Animator* a = anim.tryGet()) a->setTrigger("Hit2");
    isKnocked = true;
    invoke("ResetKnocked", knockSeconds);
}

void PlatformerCharacter2D::ResetKnocked() {
    isKnocked = false;
    isHitSlow = false;
}

void PlatformerCharacter2D::LyingDead() {
    if (Animator* a = anim.tryGet()) a->setTrigger("Hit2");
    isHitSlow = true;
}

void PlatformerCharacter2D::Dead() {
    // No roar or blink is triggered over the death animation; ResetState clears "Death" and starts
    // both routines again.
    stopRoutines();
    if (Animator* a = anim.tryGet()) a->setBool("Death", true);
}

// Values other than 0 and 1 leave the attack window as it is.
void PlatformerCharacter2D::setIsAttack(int value) {
    if (value == 1) {
        isAttack = true;
        playHeroSound(SoundNames::JawSnap);
    } else if (value == 0) {
        isAttack = false;
    }
}

void PlatformerCharacter2D::AnimatorStepSound() {
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlayVekkSound(isSwamp ? SoundNames::VekkSwampStep_1 : SoundNames::VekkStep);
    // The flags last one step: the surface must set them again for the next step to count as swamp
    // or lava.
    isSwamp = false;
    isLava = false;
}

void PlatformerCharacter2D::AnimatorStepSwampSound() {
    if (!isSwamp) return;
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlayVekkSound(isFirstStep ? SoundNames::VekkSwampStep_1 : SoundNames::VekkSwampStep_2);
    isSwamp = false;
    isLava = false;
    // The flag starts false, so the first wading step plays the second sound.
    isFirstStep = !isFirstStep;
}

Routine PlatformerCharacter2D::AutoRoar() {
    for (;;) {
        // The wait comes first, so a fresh start does not roar at once. The interval is read anew
        // on each round, and a change takes effect after the current wait.
        co_await seconds(roarFrequency);
        if (GameManagerScript* manager = GameManagerScript::Instance())
            manager->PlayVekkSound(heroState == 1 || heroState == 2 ? SoundNames::VekkS1Roar_1 : SoundNames::VekkRoar);
        if (Animator* a = anim.tryGet()) a->setTrigger("Roar");
    }
}

Routine PlatformerCharacter2D::Blink() {
    for (;;) {
        co_await seconds(blinkTime);
        HeroGameState* state = heroGameState();
        // The state is checked after the wait, so a hero that died meanwhile does not blink;
        // without a game manager there is no blink either.
        if (state && state->currentState == HeroGameState::HeroStates::alive)
            if (Animator* a = anim.tryGet()) a->setTrigger("Blink");
    }
}

}  // namespace zarn
