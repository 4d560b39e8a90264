#pragma once

#include "core/ui/IBar.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;

/// A bar that shows a value by cropping its picture from the right: the child "BarTexture" shows the part of
/// its initial sprite that the value fills, from the sprite's left edge. It redraws itself, at once when enabled
/// and then every 0.1 s, and only when the value moved by more than one pixel's worth. The optional labels
/// "GetPrize" and "Complete" bob up and down while both exist.
class BarScript final : public Component, public IBar {
public:
    static void describe(Schema<BarScript>& s);

    float CurrentValue() const override { return currentValue; }
    void setCurrentValue(float value) override { currentValue = value; }
    float MaxValue() const override { return maxValue; }
    /// Also sets the smallest change worth a redraw.
    void setMaxValue(float value) override;

    /// The width in pixels of the part of a sprite `spriteWidth` pixels wide that `value` of `max` fills: the
    /// whole for a value at or above the maximum, nothing for one at or below 0.
    static float filledWidth(float spriteWidth, float value, float max);
    /// Redraws now if the value moved by more than `minDelta` since the last drawing. Returns whether it did.
    bool draw();
    /// The sprite shown now.
    const SpriteRef& shownSprite() const;
    float minimumChange() const { return minDelta; }

    float maxValue = 100.0f;
    float currentValue = 0.0f;

private:
    void onEnable() override;
    void onDisable() override;
    void setUp();
    Routine redraw();
    void pulse();

    float oldValue = -1.0f;     ///< The value last drawn.
    float pixelsToUnits = 100;  ///< Pixels per world unit of the initial sprite.
    float minDelta = 0.0f;      ///< One pixel's worth of value.
    Ref<SpriteRenderer> barRenderer;
    SpriteRef barSprite;  ///< The initial sprite; every drawing crops this one.
    Ref<Object> getPrize;
    Ref<Object> complete;
    bool secondChild = false;
    bool thirdChild = false;
    float PrizeOriginY = 0.0f;  ///< Rest height of the labels.
    bool setUpDone_ = false;
};

}  // namespace zarn
