/*
 * Connects a collider component to the physics world: enabling adds it, disabling removes it, and
 * a changed setting is passed on while it is registered. The derived shapes supply outline, from
 * which bounds is computed. Each call first asks whether the physics world exists, so colliders
 * also work without one.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>
#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"

namespace zarn {

bool Collider::Outline::usable() const {
    if (circle) return radius >= 0.0f && std::isfinite(radius);
    // Box2D welds corners closer than half its linear slop and cannot hold a sliver.
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the ring: the last edge runs from point 3 back to point 0.
        glm::vec2 edge = points[(i + 1) % 4] - points[i];
        if (!std::isfinite(edge.x) || !std::isfinite(edge.y) || glm::length(edge) < 2.0f * b2_linearSlop) return false;
    }
    return true;
}

bool Collider::Outline::near(const Outline& other) const {
    constexpr float tolerance = 1e-5f;
    if (circle != other.circle || std::abs(radius - other.radius) > tolerance) return false;
    // A circle uses only its centre, points[0]; the other points say nothing about it.
    const int count = circle ? 1 : 4;
    for (int i = 0; i < count; ++i)
        if (glm::any(glm::greaterThan(glm::abs(points[i] - other.points[i]), glm::vec2(tolerance)))) return false;
    return true;
}

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone already through onDisable; this only guards against a stale fixture.
    if (registered_ && Physics::exists()) Physics::current().discard(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    reshape();
}

void Collider::setOffset(glm::vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    reshape();
}

// Computed from the transform at the time of the call. A 1 by 1 box turned by 45 degrees gives
// bounds about 1.41 wide and high.
Bounds Collider::bounds() const {
    Outline o = outline(object().transform().localToWorld());
    if (o.circle) return {o.points[0] - glm::vec2(o.radius), o.points[0] + glm::vec2(o.radius)};
    Bounds b{o.points[0], o.points[0]};
    for (auto& p : o.points) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

Rigidbody* Collider::attachedBody() const { return host_ ? host_->owner() : nullptr; }

void Collider::reshape() {
    if (registered_ && Physics::exists()) Physics::current().reshape(*this);
}

void Collider::onEnable() {
    if (Physics::exists()) Physics::current().addCollider(*this);
}

void Collider::onDisable() {
    if (registered_ && Physics::exists()) Physics::current().removeCollider(*this);
}

}  // namespace zarn
