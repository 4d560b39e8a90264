#pragma once

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "platform/physics/Rigidbody.h"

namespace zarn {

// Conversions between the game's maths types and Box2D's; for the physics folder's own sources.

inline b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 toGlm(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType toB2(Rigidbody::BodyType type) {
    switch (type) {
        case Rigidbody::BodyType::Dynamic: return b2_dynamicBody;
        case Rigidbody::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody::BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace zarn
