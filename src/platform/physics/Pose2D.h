#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace zarn {

/// Where a body stands in the plane: position in world units and angle in radians about z (counter-clockwise).
/// A body cannot mirror, so a mirrored object keeps the angle of its up axis and leaves the mirror to its
/// colliders' outlines.
struct Pose2D {
    glm::vec2 position{0.0f};
    float angle = 0.0f;

    static Pose2D of(const glm::mat4& world) {
        glm::vec2 x(world[0]), y(world[1]);
        const float det = x.x * y.y - x.y * y.x;
        // With a mirror the up axis keeps the rotation (the game mirrors along x).
        float angle = det >= 0.0f && glm::dot(x, x) > 0.0f ? std::atan2(x.y, x.x) : std::atan2(-y.x, y.y);
        return {glm::vec2(world[3]), angle};
    }
    /// From the plane of this pose to the world.
    glm::mat4 matrix() const {
        const float c = std::cos(angle), s = std::sin(angle);
        glm::mat4 m(1.0f);
        m[0] = glm::vec4(c, s, 0, 0);
        m[1] = glm::vec4(-s, c, 0, 0);
        m[3] = glm::vec4(position, 0, 1);
        return m;
    }
    /// From the world into the plane of this pose (z passes unchanged).
    glm::mat4 inverse() const {
        const float c = std::cos(angle), s = std::sin(angle);
        glm::mat4 m(1.0f);
        m[0] = glm::vec4(c, -s, 0, 0);
        m[1] = glm::vec4(s, c, 0, 0);
        m[3] = glm::vec4(-(c * position.x + s * position.y), s * position.x - c * position.y, 0, 1);
        return m;
    }
};

}  // namespace zarn
