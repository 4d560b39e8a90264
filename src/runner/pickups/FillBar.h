#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

namespace zarn {

/// The charge bar of a power-up button or of the bonus icon: the bar's full picture cropped from the bottom, so
/// that it fills upwards. It belongs to the widget that shows it and lives as long as that widget.
class FillBar {
public:
    /// Takes the bar's full sprite from the renderer of `layer` and moves that renderer so that the cropped
    /// sprites, which stand on their bottom edge, start where the full picture's bottom edge was. Throws
    /// std::runtime_error naming the widget when `layer` is missing or shows no sprite.
    void setUp(Object* layer, const Object& widget);
    bool ready() const { return barSprite != nullptr; }

    /// The part of the full height that `value` of `max` fills, 0 to 1 (0 for a maximum of 0 or less).
    static float fraction(float value, float max);
    /// Shows the part of the bar that `value` of `max` fills.
    void draw(float value, float max);

    SpriteRenderer* renderer() const { return barRenderer.tryGet(); }
    float pixelsToUnits = 100.0f;  ///< Pixels of the full sprite per world unit.

private:
    Ref<SpriteRenderer> barRenderer;
    SpriteRef barSprite;
};

}  // namespace zarn
