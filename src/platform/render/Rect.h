#pragma once

#include <glm/glm.hpp>
#include <limits>

namespace zarn {

/// An axis-aligned rectangle in world units (x right, y up). An empty one holds no point; growing it by a point
/// makes it that point.
struct Rect {
    glm::vec2 min{std::numeric_limits<float>::infinity()};
    glm::vec2 max{-std::numeric_limits<float>::infinity()};

    static Rect of(glm::vec2 min, glm::vec2 max) { return {min, max}; }
    bool empty() const { return min.x > max.x || min.y > max.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return empty() ? glm::vec2(0.0f) : max - min; }
    void grow(glm::vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void grow(const Rect& other) {
        if (other.empty()) return;
        grow(other.min);
        grow(other.max);
    }
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool overlaps(const Rect& other) const {
        return !empty() && !other.empty() && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
};

}  // namespace zarn
