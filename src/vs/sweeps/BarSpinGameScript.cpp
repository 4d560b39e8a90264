/*
 * Draws the spin game's bar by cropping one picture into a segment that starts at its middle.
 * Other code only sets `CurrentValue`; a looping routine polls it and redraws, while ResetBar
 * draws at once. Both pass through drawSegment, which needs the picture found by setUp.
 */
#include "vs/sweeps/BarSpinGameScript.h"

#include "platform/render/SpriteRenderer.h"

namespace zarn {

void BarSpinGameScript::describe(Schema<BarSpinGameScript>& s) {
    s.field("CurrentValue", &BarSpinGameScript::CurrentValue);
    s.method("ResetBar", &BarSpinGameScript::ResetBar).method("UpdateBar", &BarSpinGameScript::UpdateBar);
}

bool BarSpinGameScript::setUp() {
    if (barSprite) return true;
    Object* texture = object().child("BarTexture");
    barRenderer = texture ? texture->get<SpriteRenderer>() : nullptr;
    if (!barRenderer || !barRenderer->sprite) return false;
    barSprite = barRenderer->sprite;
    // Kept so that segments have the scale of the whole bar: 200 pixels over 2 units gives 100.
    pixelsToUnits = barSprite->rect().width / barSprite->bounds().size().x;
    return true;
}

void BarSpinGameScript::onStart() {
    if (setUp()) ResetBar(50.0f);
}

void BarSpinGameScript::onEnable() { start("Redraw", redraw()); }

Routine BarSpinGameScript::redraw() {
    co_await nextFrame();
    for (;;) {
        UpdateBar();
        co_await seconds(0.1f);
    }
}

void BarSpinGameScript::ResetBar(float value) {
    CurrentValue = oldValue = value;
    percentValue = (50.0f - value) / 100.0f;
    drawSegment(value / 100.0f, percentValue, 1.0f);
}

void BarSpinGameScript::UpdateBar() {
    if (CurrentValue == oldValue || CurrentValue == 50.0f) return;
    if (CurrentValue < 50.0f) {
        if (CurrentValue < 0.0f) CurrentValue = 0.0f;
        percentValue = (50.0f - CurrentValue) / 100.0f;
        // For 20 the cut starts at 0.2 and is 0.3 wide, so it ends at the middle, where its right
        // edge is hung.
        drawSegment(CurrentValue / 100.0f, percentValue, 1.0f);
    } else {
        if (CurrentValue > 100.0f) CurrentValue = 100.0f;
        percentValue = (CurrentValue - 50.0f) / 100.0f;
        // For 80 the cut runs from 0.5 to 0.8, hung on its left edge.
        drawSegment(0.5f, percentValue, 0.0f);
    }
}

void BarSpinGameScript::drawSegment(float from, float width, float pivotX) {
    if (!setUp()) return;
    // Cut from the stored whole picture, since the renderer's sprite is already a segment after
    // the first draw.
    PixelRect cut = barSprite->rect();
    cut.x += cut.width * from;
    cut.width *= width;
    barRenderer->sprite = barSprite->crop(cut, {pivotX, 0.5f}, pixelsToUnits);
}

}  // namespace zarn
