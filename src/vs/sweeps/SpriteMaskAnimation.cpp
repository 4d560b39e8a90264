/*
 * Shows a bar by cropping one stored picture to a share of its width. CurrentValue is the target
 * and oldValue what is drawn: SetValue sets both at once, while a change of CurrentValue alone is
 * followed by onFrame in the SHOW state. HideSprite leads to HIDE after its delay, and the fade
 * ends in NONE, where onFrame does nothing more.
 */
#include "vs/sweeps/SpriteMaskAnimation.h"

#include <algorithm>

#include "core/ui/Easing.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void SpriteMaskAnimation::describe(Schema<SpriteMaskAnimation>& s) {
    s.field("currentState", &SpriteMaskAnimation::currentState)
        .field("objectState", &SpriteMaskAnimation::objectState)
        .field("MaxValue", &SpriteMaskAnimation::MaxValue)
        .field("CurrentValue", &SpriteMaskAnimation::CurrentValue)
        .field("pixelsToUnits", &SpriteMaskAnimation::pixelsToUnits)
        .field("moveSmoothTime", &SpriteMaskAnimation::moveSmoothTime)
        .field("StartValue", &SpriteMaskAnimation::StartValue);
    s.method("SetValue", &SpriteMaskAnimation::SetValue)
        .method("setCurrentValue", &SpriteMaskAnimation::setCurrentValue)
        .method("ResetBar", &SpriteMaskAnimation::ResetBar)
        .method("ShowSprite", &SpriteMaskAnimation::ShowSprite)
        .method("HideSprite", &SpriteMaskAnimation::HideSprite);
}

void SpriteMaskAnimation::onStart() {
    renderer = object().get<SpriteRenderer>();
    // The picture is stored before draw replaces the renderer's sprite, so later cuts come from
    // the whole one and the bar can grow again.
    if (renderer) sprite = renderer->sprite;
    started = true;
}

void SpriteMaskAnimation::onEnable() {
    // Before onStart has run there is no renderer or picture to draw with, so the start value
    // waits for a later enabling.
    if (started) SetValue(StartValue);
}

void SpriteMaskAnimation::SetValue(float value) {
    CurrentValue = oldValue = value;
    draw(value);
}

void SpriteMaskAnimation::ResetBar(float newMaxValue, float value) {
    MaxValue = newMaxValue;
    // A reset may come before onStart, and the shift below needs the picture's bounds.
    if (!renderer) onStart();
    if (sprite) {
        glm::vec3 at = transform().position();
        // A right edge at 1.5 with a scale of 2 moves the object 3 units left. The shift starts
        // from the current position, so another call moves it again.
        at.x -= sprite->bounds().max.x * transform().lossyScale().x;
        transform().setPosition(at);
    }
    SetValue(value);
}

void SpriteMaskAnimation::ShowSprite(AnimationType, float, float hideAfterTime) {
    objectState = ObjectState::SHOW;
    // Only the target changes, so onFrame reveals the picture smoothly; 100 is the whole picture
    // at the default MaxValue.
    CurrentValue = 100.0f;
    HideSprite(hideAfterTime);
}

void SpriteMaskAnimation::HideSprite(float wait) { start(hideAfter(wait)); }

Routine SpriteMaskAnimation::hideAfter(float wait) {
    co_await seconds(wait);
    objectState = ObjectState::HIDE;
}

void SpriteMaskAnimation::onFrame() {
    const float dt = world().time().delta;
    switch (objectState) {
        case ObjectState::SHOW:
            if (oldValue != CurrentValue) {
                oldValue = smoothDamp(oldValue, CurrentValue, moveVelocity, moveSmoothTime, dt);
                draw(oldValue);
            }
            break;
        case ObjectState::HIDE:
            if (SpriteRenderer* r = renderer.tryGet()) {
                r->color = Color::lerp(r->color, Color::clear(), dt * 0.5f);
                // Each frame removes a share of what is left, so the alpha approaches 0 without
                // reaching it. At 0.05 the colour is set to clear and the fade ends.
                if (r->color.a <= 0.05f) {
                    objectState = ObjectState::NONE;
                    r->color = Color::clear();
                }
            }
            break;
        case ObjectState::NONE: break;
    }
}

void SpriteMaskAnimation::draw(float value) {
    SpriteRenderer* r = renderer.tryGet();
    if (!r || !sprite || !(pixelsToUnits > 0.0f)) return;
    PixelRect cut = sprite->rect();
    // A value of 25 out of 100 leaves 50 pixels of a 200-pixel picture. Values outside the range
    // are held to empty or whole, and a MaxValue of 0 draws nothing instead of dividing by zero.
    const float part = MaxValue != 0.0f ? std::clamp(value / MaxValue, 0.0f, 1.0f) : 0.0f;
    cut.width *= part;
    // The pivot sits on the left edge, so that edge stays in place as the width changes.
    r->sprite = sprite->crop(cut, {0.0f, 0.5f}, pixelsToUnits);
}

}  // namespace zarn
