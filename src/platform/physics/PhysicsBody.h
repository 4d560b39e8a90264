#pragma once

#include <box2d/box2d.h>
#include <vector>

#include "platform/physics/Pose2D.h"

namespace zarn {

class Collider;
class Object;
class Rigidbody;

/// The Box2D side of one body: a Rigidbody's, or the fixed body of a collider with no Rigidbody above it. It
/// owns the fixtures of the colliders it carries and builds them from their outlines in its own frame.
///
/// Box2D senses overlaps only where a dynamic body takes part, so the triggers of a body that is not dynamic
/// sit on a second, dynamic "sensing" body that follows it and feels no gravity. A body and its sensing body
/// never meet each other (see ContactTracker::ShouldCollide).
class PhysicsBody {
public:
    PhysicsBody(b2World& world, Object& object, Rigidbody* owner, b2BodyType type, const Pose2D& pose);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& main() const { return *main_; }
    Object& object() const { return object_; }
    Rigidbody* owner() const { return owner_; }
    Pose2D pose() const;
    const std::vector<Collider*>& colliders() const { return colliders_; }

    /// Teleports the body (and its sensing body) and wakes it.
    void place(const Pose2D& pose);
    /// Changes the type, moving triggers to or from the sensing body; every fixture is built anew so that
    /// contacts resume in the next step.
    void setType(b2BodyType type);
    void setEnabled(bool enabled);
    /// Puts the sensing body where the body is, before a step (a kinematic body moves on its own).
    void followWithSensor();
    /// Sets the mass from the owner (Box2D recomputes it from densities whenever a fixture comes or goes).
    void applyMass();

    /// Starts carrying a collider: builds its fixture from its outline where its object stands now.
    void attach(Collider& collider);
    /// Stops carrying it. Box2D ends its contacts; telling anyone is the caller's business.
    void detach(Collider& collider);
    /// Builds the fixture anew when the collider's outline in this frame has changed (scale, offset, a move
    /// relative to the body) or when it must be rebuilt anyway (`force`).
    void refit(Collider& collider, bool force = false);
    /// Lets go of Box2D without touching it, for when the whole world goes.
    void abandon();

private:
    b2Body* carrierFor(const Collider& collider);
    void build(Collider& collider);
    void drop(Collider& collider);

    b2World* world_;
    Object& object_;
    Rigidbody* owner_;
    b2Body* main_ = nullptr;
    b2Body* sensor_ = nullptr;
    std::vector<Collider*> colliders_;
};

}  // namespace zarn
