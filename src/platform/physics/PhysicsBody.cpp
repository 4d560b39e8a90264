/*
 * Builds and keeps the Box2D bodies and fixtures that stand for one scene body. Attaching or
 * refitting a collider takes its outline into the body's frame, makes a fixture from it on the
 * body carrierFor() picks, and then sets the mass again. The colliders' host_, fixture_ and built_
 * are written here and must agree with colliders_.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

namespace zarn {

PhysicsBody::PhysicsBody(b2World& world, Object& object, Rigidbody* owner, b2BodyType type, const Pose2D& pose)
    : world_(&world), object_(object), owner_(owner) {
    b2BodyDef def;
    def.type = type;
    def.position = toB2(pose.position);
    def.angle = pose.angle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    main_ = world.CreateBody(&def);
}

PhysicsBody::~PhysicsBody() {
    // The fixtures die with their bodies below, so the colliders must first lose their pointers to
    // them.
    for (Collider* c : colliders_) {
        c->fixture_ = nullptr;
        c->host_ = nullptr;
    }
    if (!world_) return;
    if (sensor_) world_->DestroyBody(sensor_);
    if (main_) world_->DestroyBody(main_);
}

void PhysicsBody::abandon() {
    for (Collider* c : colliders_) {
        c->fixture_ = nullptr;
        c->host_ = nullptr;
    }
    colliders_.clear();
    world_ = nullptr;
    main_ = sensor_ = nullptr;
}

Pose2D PhysicsBody::pose() const { return {toGlm(main_->GetPosition()), main_->GetAngle()}; }

void PhysicsBody::place(const Pose2D& pose) {
    main_->SetTransform(toB2(pose.position), pose.angle);
    main_->SetAwake(true);
    if (sensor_) {
        sensor_->SetTransform(toB2(pose.position), pose.angle);
        sensor_->SetAwake(true);
    }
}

void PhysicsBody::followWithSensor() {
    if (!sensor_) return;
    const b2Transform& at = main_->GetTransform();
    const b2Transform& now = sensor_->GetTransform();
    // Setting an equal transform would still wake the sensing body, so a resting body returns
    // here.
    if (at.p == now.p && at.q.s == now.q.s && at.q.c == now.q.c) return;
    sensor_->SetTransform(at.p, main_->GetAngle());
    sensor_->SetAwake(true);
}

void PhysicsBody::setType(b2BodyType type) {
    if (main_->GetType() == type) return;
    // The type decides which body carries a trigger, so all fixtures go before it changes and are
    // built after. From kinematic to dynamic, the last trigger dropped takes the sensing body with
    // it.
    for (Collider* c : colliders_) drop(*c);
    main_->SetType(type);
    for (Collider* c : colliders_) build(*c);
    applyMass();
}

void PhysicsBody::setEnabled(bool enabled) {
    if (main_->IsEnabled() != enabled) main_->SetEnabled(enabled);
    if (sensor_ && sensor_->IsEnabled() != enabled) sensor_->SetEnabled(enabled);
}

void PhysicsBody::applyMass() {
    if (!owner_ || main_->GetType() != b2_dynamicBody) return;
    // Starts from the densities again: a 2 by 1 box weighs 2, so an owner's mass of 5 scales the
    // inertia by 2.5. A computed mass of 0 gives no ratio and leaves the inertia 0.
    main_->ResetMassData();
    b2MassData data;
    main_->GetMassData(&data);
    const float computed = data.mass;
    const float wanted = owner_->mass();
    // Keep the shape's centre and spread; only the weight is the owner's.
    data.I = computed > 0.0f ? data.I * wanted / computed : 0.0f;
    data.mass = wanted;
    main_->SetMassData(&data);
}

void PhysicsBody::attach(Collider& c) {
    c.host_ = this;
    colliders_.push_back(&c);
    // The outline is relative to the body: an object at (5, 0) on an unturned body at (3, 0) has
    // its origin at (2, 0).
    c.built_ = c.outline(pose().inverse() * c.object().transform().localToWorld());
    build(c);
    applyMass();
}

void PhysicsBody::detach(Collider& c) {
    drop(c);
    std::erase(colliders_, &c);
    c.host_ = nullptr;
    applyMass();
}

void PhysicsBody::refit(Collider& c, bool force) {
    Collider::Outline now = c.outline(pose().inverse() * c.object().transform().localToWorld());
    // Compares with the outline last built, not the last one seen, so small changes add up until
    // they count. The second test catches a fixture that is missing though the outline is usable,
    // or the reverse.
    if (!force && now.near(c.built_) && (c.fixture_ != nullptr) == now.usable()) return;
    drop(c);
    c.built_ = now;
    build(c);
    applyMass();
}

b2Body* PhysicsBody::carrierFor(const Collider& c) {
    if (!c.trigger() || main_->GetType() == b2_dynamicBody) return main_;
    if (!sensor_) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = main_->GetPosition();
        def.angle = main_->GetAngle();
        def.gravityScale = 0.0f;
        def.fixedRotation = true;
        // setEnabled() reaches only a sensing body that exists, so one made later copies the
        // state.
        def.enabled = main_->IsEnabled();
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        sensor_ = world_->CreateBody(&def);
    }
    return sensor_;
}

void PhysicsBody::build(Collider& c) {
    const Collider::Outline& o = c.built_;
    if (!o.usable()) return;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (o.circle) {
        circle.m_p = toB2(o.points[0]);
        circle.m_radius = o.radius;
        def.shape = &circle;
    } else {
        b2Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = toB2(o.points[i]);
        // Set builds a convex hull, so the order of the corners, which a mirror turns round, does
        // not matter.
        box.Set(corners, 4);
        def.shape = &box;
    }
    def.isSensor = c.trigger();
    // Triggers weigh nothing; the owner's mass is spread over the solid shapes (see applyMass).
    def.density = c.trigger() ? 0.0f : 1.0f;
    def.friction = std::max(c.friction(), 0.0f);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = carrierFor(c)->CreateFixture(&def);
}

void PhysicsBody::drop(Collider& c) {
    if (!c.fixture_) return;
    b2Body* carrier = c.fixture_->GetBody();
    carrier->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    if (carrier == sensor_ && !sensor_->GetFixtureList()) {
        world_->DestroyBody(sensor_);
        sensor_ = nullptr;
    }
}

}  // namespace zarn
