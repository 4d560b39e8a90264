#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Object.h"

namespace zarn {

/// Where an object is drawn away from where it is: its own draw offset and those of every ancestor (a child moves
/// with an interpolated parent). World units.
inline glm::vec3 inheritedDrawOffset(const Object& object) {
    glm::vec3 sum(0.0f);
    for (const Object* o = &object; o; o = o->parent()) sum += o->drawOffset;
    return sum;
}

}  // namespace zarn
