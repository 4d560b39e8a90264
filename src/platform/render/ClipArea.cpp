/*
 * Grows an upright world rectangle over the four transformed corners of the object's clip
 * rectangle, so a turned object is still covered whole.
 */
#include "platform/render/ClipArea.h"

#include "platform/scene/Object.h"

namespace zarn {

Rect ClipArea::worldArea() const {
    const auto& toWorld = object().transform().localToWorld();
    const glm::vec2 half = size * 0.5f;
    Rect area;
    for (const glm::vec2 corner : {-half, half, glm::vec2(-half.x, half.y), glm::vec2(half.x, -half.y)})
        area.grow(glm::vec2(toWorld * glm::vec4(offset + corner, 0.0f, 1.0f)));
    return area;
}

}  // namespace zarn
