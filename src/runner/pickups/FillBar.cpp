#include "runner/pickups/FillBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace zarn {

void FillBar::setUp(Object* layer, const Object& widget) {
    SpriteRenderer* renderer = layer ? layer->get<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite)
        throw std::runtime_error(
            fmt::format("{} needs a child \"BackgroundLayer\" showing the bar's sprite", widget.path()));
    barRenderer = renderer;
    barSprite = renderer->sprite;
    pixelsToUnits = barSprite->rect().width / barSprite->bounds().size().x;
    // A full picture pivoted at its middle reaches half its height below the renderer; the cropped ones start
    // at the renderer, so the renderer goes down by as much.
    Transform& t = layer->transform();
    t.setLocalPosition(t.localPosition() + glm::vec3(0.0f, barSprite->bounds().min.y * t.localScale().y, 0.0f));
}

float FillBar::fraction(float value, float max) {
    if (!(max > 0.0f)) return 0.0f;
    const float part = value / max;
    return part > 0.0f ? std::min(part, 1.0f) : 0.0f;  // also 0 for a value that is not a number
}

void FillBar::draw(float value, float max) {
    SpriteRenderer* renderer = barRenderer.tryGet();
    if (!renderer || !barSprite) return;
    PixelRect rect = barSprite->rect();
    rect.height *= fraction(value, max);
    renderer->sprite = barSprite->crop(rect, {0.5f, 0.0f}, pixelsToUnits);
}

}  // namespace zarn
