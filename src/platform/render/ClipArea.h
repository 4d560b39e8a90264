#pragma once

#include <glm/glm.hpp>

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Cuts every drawable on its object and below it to a rectangle, as a scrolled list is cut to its window: what
/// lies outside is not drawn. The rectangle is `size` (object units) centred at `offset`; it moves and stretches
/// with the object, and a turned object cuts to the upright rectangle around it. An area inside another cuts to
/// where both overlap. A disabled area cuts nothing.
class ClipArea final : public Component {
public:
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};

    /// The rectangle in the world.
    Rect worldArea() const;

    static void describe(Schema<ClipArea>& s) { s.field("size", &ClipArea::size).field("offset", &ClipArea::offset); }
};

}  // namespace zarn
