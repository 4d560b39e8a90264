/*
 * Keeps a body's settings and passes them to its Box2D body while there is one. Setters store the
 * value first, so they work before the body exists; several then run apply(), which sends the
 * settings again together. Enabling and disabling enter and leave the world through Physics.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include "platform/physics/Box2DMath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"

namespace zarn {

void Rigidbody::describe(Schema<Rigidbody>& s) {
    s.field("bodyType", &Rigidbody::bodyType_)
        .field("mass", &Rigidbody::mass_)
        .field("gravityScale", &Rigidbody::gravityScale_)
        .field("fixedRotation", &Rigidbody::fixedRotation_)
        .field("linearDamping", &Rigidbody::linearDamping_)
        .field("angularDamping", &Rigidbody::angularDamping_)
        .field("interpolate", &Rigidbody::interpolate_)
        .field("simulated", &Rigidbody::simulated_);
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Normally gone already through onDisable; this only guards against a stale body.
    if (registered_ && Physics::exists()) Physics::current().discard(*this);
}

void Rigidbody::onEnable() {
    // Content can fill mass_ without setMass(), so the check is repeated here; written this way it
    // also refuses NaN.
    if (!(mass_ > 0.0f)) {
        spdlog::error("Rigidbody of \"{}\": mass {} must be above 0; it weighs 1", object().path(), mass_);
        mass_ = 1.0f;
    }
    if (Physics::exists()) Physics::current().addBody(*this);
}

void Rigidbody::onDisable() {
    if (registered_ && Physics::exists()) Physics::current().removeBody(*this);
}

void Rigidbody::apply() {
    if (!body_) return;
    b2Body& b = body_->main();
    b.SetGravityScale(gravityScale_);
    b.SetLinearDamping(linearDamping_);
    b.SetAngularDamping(angularDamping_);
    // Box2D's SetFixedRotation stops the spin and recomputes the mass from densities, so it is
    // called only on a change, and applyMass() must come after it.
    if (b.IsFixedRotation() != fixedRotation_) b.SetFixedRotation(fixedRotation_);
    body_->setEnabled(simulated_);
    body_->applyMass();
}

void Rigidbody::setBodyType(BodyType type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (body_) {
        body_->setType(toB2(type));
        apply();
    }
}

void Rigidbody::setMass(float mass) {
    if (!(mass > 0.0f)) {
        spdlog::error("Rigidbody of \"{}\": mass {} must be above 0; kept {}", object().path(), mass, mass_);
        return;
    }
    mass_ = mass;
    if (body_) body_->applyMass();
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale_ = scale;
    apply();
}

void Rigidbody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    apply();
}

void Rigidbody::setLinearDamping(float damping) {
    linearDamping_ = damping;
    apply();
}

void Rigidbody::setAngularDamping(float damping) {
    angularDamping_ = damping;
    apply();
}

void Rigidbody::setInterpolate(bool on) {
    interpolate_ = on;
    if (!on) object().drawOffset = glm::vec3(0.0f);
}

void Rigidbody::setSimulated(bool on) {
    simulated_ = on;
    apply();
}

// The solver changes the live velocity, so velocity_ answers only while there is no body.
glm::vec2 Rigidbody::velocity() const { return body_ ? toGlm(body_->main().GetLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(glm::vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->main().SetLinearVelocity(toB2(velocity));
}

float Rigidbody::angularVelocity() const {
    return body_ ? glm::degrees(body_->main().GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // Box2D works in radians: 180 degrees per second is passed as about 3.14.
    if (body_) body_->main().SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody::addForce(glm::vec2 force) {
    // Without a body the force is lost, not kept for later as a velocity is. The true wakes a
    // sleeping body, which would otherwise ignore it.
    if (body_) body_->main().ApplyForceToCenter(toB2(force), true);
}

void Rigidbody::addImpulse(glm::vec2 impulse) {
    if (body_) body_->main().ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// Reads the transform, not Box2D, so a move by hand shows here before physics has taken it over.
glm::vec2 Rigidbody::position() const { return glm::vec2(transform().position()); }

// Only notes the target; neither the body nor position() changes here, and a later call replaces a
// target still waiting.
void Rigidbody::movePosition(glm::vec2 target) { moveTarget_ = target; }

}  // namespace zarn
