#pragma once

#include <glm/glm.hpp>

namespace zarn {

/// An axis-aligned box in world units.
struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 centre() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace zarn
