#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace zarn {

class Collider;
class Object;
class Rigidbody;

/// What a component hears of a solid contact (onCollisionEnter, Stay, Exit). It is told from one side: the
/// pointers name the other party and stay good for the length of the hook only.
struct Collision {
    Collider* collider = nullptr;     ///< The other collider.
    Object* object = nullptr;         ///< The other collider's object.
    Rigidbody* rigidbody = nullptr;   ///< The body the other collider belongs to; null for a fixed one.
    Collider* ownCollider = nullptr;  ///< This side's collider (the one on this object or below its body).
    std::vector<glm::vec2> points;    ///< Contact points in world units; none at exit.
    glm::vec2 normal{0.0f};           ///< Unit normal from the other collider towards this one; zero at exit.
    /// The other body's velocity minus this one's, in units per second: before the solver acted at enter,
    /// after the step at stay and exit.
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace zarn
