/*
 * Draws a bar by swapping the child's sprite for a cut of the whole picture. Values arrive in two
 * ways: ResetBar and SetValue draw at once, while a plain write to CurrentValue waits for the poll
 * routine, which compares it with oldValue. Both ways end in draw, which relies on setUp having
 * stored the uncut sprite first.
 */
#include "vs/fighters/VSBarScript.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace zarn {

namespace {
constexpr const char* pollRoutine = "poll";
constexpr float pollEvery = 0.1f;  // seconds of game time
}  // namespace

void VSBarScript::describe(Schema<VSBarScript>& s) {
    s.field("MaxValue", &VSBarScript::MaxValue)
        .field("CurrentValue", &VSBarScript::CurrentValue)
        .field("isTutorial", &VSBarScript::isTutorial)
        .field("StartValue", &VSBarScript::StartValue)
        .method("ResetBar", &VSBarScript::ResetBar)
        .method("SetValue", &VSBarScript::SetValue);
}

// Must see the renderer before the first draw replaces its sprite, since barSprite has to be the
// whole picture. The early return keeps a later call from storing a cut one instead.
bool VSBarScript::setUp() {
    if (setUp_) return true;
    Object* child = object().child("BarTexture");
    SpriteRenderer* renderer = child ? child->get<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite)
        throw std::runtime_error("bar " + object().path() + " needs a child \"BarTexture\" with a sprite");
    barRenderer = renderer;
    barSprite = renderer->sprite;
    const float worldWidth = barSprite->bounds().size().x;
    // A sprite 200 pixels wide that spans 2 world units gives 100. The sprite's own figure stands
    // in when the width is 0, which cannot be divided by.
    pixelsToUnits = worldWidth > 0.0f ? barSprite->rect().width / worldWidth : barSprite->pixelsPerUnit();
    setUp_ = true;
    return true;
}

void VSBarScript::onStart() {
    setUp();
    if (isTutorial) ResetBar(100.0f, 0.0f);
}

void VSBarScript::onEnable() {
    // Until setUp has run there is no renderer, so nothing is drawn here.
    if (barRenderer) SetValue(StartValue);
    // The routine of an earlier enabling is stopped first, so that two polls never run side by
    // side.
    stop(pollRoutine);
    start(pollRoutine, poll());
}

Routine VSBarScript::poll() {
    co_await nextFrame();
    for (;;) {
        if (CurrentValue != oldValue) {
            draw(CurrentValue);
            oldValue = CurrentValue;
        }
        co_await seconds(pollEvery);
    }
}

float VSBarScript::fillOf(float value) const {
    // With no positive maximum there is nothing to divide by, so a value above 0 counts as full.
    // The negated test also catches a maximum that is not a number.
    if (!(MaxValue > 0.0f)) return value > 0.0f ? 1.0f : 0.0f;
    return std::clamp(value / MaxValue, 0.0f, 1.0f);
}

void VSBarScript::draw(float value) {
    setUp();
    // Each cut starts from the whole sprite, not from the one on show, so cuts do not add up. At
    // 25 of 100 a rect 200 pixels wide becomes 50, and the unchanged pixelsToUnits keeps its
    // scale.
    PixelRect rect = barSprite->rect();
    rect.width *= fillOf(value);
    barRenderer->sprite = barSprite->crop(rect, {0.0f, 0.5f}, pixelsToUnits);
}

void VSBarScript::ResetBar(float newMaxValue, float value) {
    setUp();
    MaxValue = newMaxValue;
    // The cut sprites pivot on their left end: the picture moves left by the starting sprite's right half so
    // that its left edge stays where it was. Once only: a second reset must not push it further.
    if (!movedLeft_) {
        Transform& t = barRenderer->transform();
        glm::vec3 at = t.position();
        // With a right bound of 1 unit and a world scale of 1.5, the picture moves 1.5 units left.
        at.x -= barSprite->bounds().max.x * t.lossyScale().x;
        t.setPosition(at);
        movedLeft_ = true;
    }
    // Setting both keeps the next poll from drawing the same value again.
    CurrentValue = oldValue = value;
    draw(value);
}

void VSBarScript::SetValue(float value) {
    CurrentValue = oldValue = value;
    draw(value);
}

}  // namespace zarn
