#pragma once

#include <glm/vec2.hpp>

namespace zarn {

class Object;

/// Finds what lies under the pointer, for Input to tell it that the pointer went down on it.
class PointerTargets {
public:
    virtual ~PointerTargets() = default;
    /// The object of the collider under a screen point (pixels from the bottom left) that is nearest the
    /// camera; null when there is none. The object lives at least until the current frame's end.
    virtual Object* objectAt(glm::vec2 screenPoint) = 0;
};

}  // namespace zarn
