#include "core/ui/BarScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

constexpr const char* redrawRoutine = "redraw";
constexpr float redrawEvery = 0.1f;  ///< Seconds between drawings.
/// How far an outline thickness of 1 reaches round a label, in world units.
constexpr float outlineUnit = 0.1f;

/// Sets the outline of a label, a text or a sprite.
void outline(Object& label, float thickness, float smoothness) {
    if (auto* text = label.get<TextRenderer>()) text->outlineWidth = thickness * outlineUnit;
    if (auto* sprite = label.get<SpriteRenderer>()) {
        sprite->outlineWidth = thickness * outlineUnit;
        sprite->outlineSoftness = std::clamp(smoothness, 0.0f, 1.0f);
    }
}

}  // namespace

void BarScript::describe(Schema<BarScript>& s) {
    s.field("maxValue", &BarScript::maxValue).field("currentValue", &BarScript::currentValue);
}

float BarScript::filledWidth(float spriteWidth, float value, float max) {
    const float part = max > 0.0f ? std::clamp(value / max, 0.0f, 1.0f) : 0.0f;
    return spriteWidth * part;
}

void BarScript::setMaxValue(float value) {
    maxValue = value;
    if (barSprite) minDelta = maxValue / barSprite->rect().width;
}

void BarScript::setUp() {
    Object* texture = object().child("BarTexture");
    SpriteRenderer* renderer = texture ? texture->get<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite)
        throw std::runtime_error(
            fmt::format("the bar {} needs a child \"BarTexture\" showing a sprite", object().path()));
    barRenderer = renderer;
    barSprite = renderer->sprite;
    pixelsToUnits = barSprite->pixelsPerUnit();
    // A pixel of the bar's own picture (not of the sheet it was baked into) is the smallest visible change.
    minDelta = maxValue / barSprite->rect().width;
    // The cropped sprites stand on their left edge, so the picture's origin moves to the initial sprite's left
    // edge, wherever that sprite's pivot was.
    Transform& t = texture->transform();
    t.setLocalPosition(t.localPosition() + glm::vec3(barSprite->bounds().min.x * t.localScale().x, 0.0f, 0.0f));

    if (Object* prize = object().child("GetPrize")) {
        getPrize = prize->self();
        secondChild = true;
        PrizeOriginY = prize->transform().localPosition().y;
    }
    if (Object* done = object().child("Complete")) {
        complete = done->self();
        thirdChild = true;
        PrizeOriginY = done->transform().localPosition().y;
    }
    setUpDone_ = true;
}

void BarScript::onEnable() {
    if (!setUpDone_) setUp();
    start(redrawRoutine, redraw());
}

void BarScript::onDisable() { stop(redrawRoutine); }

Routine BarScript::redraw() {
    draw();
    co_await nextFrame();
    for (;;) {
        draw();
        co_await seconds(redrawEvery);
    }
}

bool BarScript::draw() {
    bool drawn = false;
    if (barSprite && std::fabs(oldValue - currentValue) > minDelta) {
        oldValue = currentValue;
        PixelRect rect = barSprite->rect();
        rect.width = filledWidth(rect.width, currentValue, maxValue);
        barRenderer->sprite = barSprite->crop(rect, {0.0f, 0.5f}, pixelsToUnits);
        drawn = true;
    }
    if (secondChild && thirdChild) pulse();
    return drawn;
}

void BarScript::pulse() {
    const float a = std::sin(3.0f * static_cast<float>(world().time().time));
    for (const Ref<Object>& label : {getPrize, complete}) {
        Object* o = label.tryGet();
        if (!o) continue;
        outline(*o, 0.4f - a / 7.0f, 0.8f - a / 2.0f);
        const glm::vec3 at = o->transform().localPosition();
        o->transform().setLocalPosition({at.x, PrizeOriginY + a / 11.0f, 0.0f});
    }
}

const SpriteRef& BarScript::shownSprite() const {
    static const SpriteRef none;
    const SpriteRenderer* renderer = barRenderer.tryGet();
    return renderer ? renderer->sprite : none;
}

}  // namespace zarn
