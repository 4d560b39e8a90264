#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;

/// The spin game's bar, which grows from its middle: 50 is empty, below 50 a segment grows from the middle to the
/// left (towards a miss at 0), above 50 one grows to the right (towards a super attack at 100). Its child
/// "BarTexture" sits at the bar's middle and shows the segment, cut at run time from the child's own picture.
/// It redraws every 0.1 s of game time while enabled, so it stands still while the battle is paused.
class BarSpinGameScript final : public Component {
public:
    static void describe(Schema<BarSpinGameScript>& s);

    /// Shows `value` at once and takes it as the value of the last reset.
    void ResetBar(float value);
    /// Redraws the segment for `CurrentValue` (nothing when it equals the last reset or is exactly 50); a value
    /// outside 0..100 is cut back to it.
    void UpdateBar();
    void setCurrentValue(float value) { CurrentValue = value; }

    float CurrentValue = 50.0f;  ///< 0..100
    float oldValue = 50.0f;      ///< the value of the last reset
    float percentValue = 0.0f;   ///< width of the segment as a part of the picture's width
    float pixelsToUnits = 100.0f;
    Ref<SpriteRenderer> barRenderer;
    SpriteRef barSprite;  ///< the whole bar; every segment is cut from it

private:
    void onEnable() override;
    void onStart() override;
    /// Finds "BarTexture" and its picture once; false without them.
    bool setUp();
    /// Draws `width` parts of the bar from `from` (parts of the picture's width), hung on `pivotX`.
    void drawSegment(float from, float width, float pivotX);
    Routine redraw();
};

}  // namespace zarn
