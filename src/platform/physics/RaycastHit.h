#pragma once

#include <glm/glm.hpp>

namespace zarn {

class Collider;

/// The nearest collider a ray met. The collider pointer is good until the frame's end at most.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec2 point{0.0f};   ///< World units.
    glm::vec2 normal{0.0f};  ///< The surface's unit normal at the point.
    float distance = 0.0f;   ///< From the ray's origin, world units.
};

}  // namespace zarn
