#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;

/// A bar that shows a value by cutting its picture: the child "BarTexture" shows the part of the sprite it
/// starts with that CurrentValue / MaxValue fills, from the sprite's left end (empty at or below 0, whole at or
/// above MaxValue). Writers set CurrentValue at any time; the bar draws it at its next poll, every 0.1 s of game
/// time from the frame after it is enabled, and only when it differs from the value drawn last.
class VSBarScript final : public Component {
public:
    static void describe(Schema<VSBarScript>& s);

    float MaxValue = 100.0f;
    float CurrentValue = 0.0f;
    float oldValue = 0.0f;            ///< the value drawn last
    float pixelsToUnits = 100.0f;     ///< pixels per world unit of the bar sprite, measured at start
    Ref<SpriteRenderer> barRenderer;  ///< of the child "BarTexture"
    SpriteRef barSprite;              ///< the sprite the child starts with; every drawing cuts this one
    bool isTutorial = false;          ///< a bar inside a tutorial demo: reset to 100 at start
    float StartValue = 25.0f;         ///< shown each time the bar is enabled again

    /// A new maximum and value: the bar slides left by the sprite's right bound (times the bar's world x-scale)
    /// so that it keeps its left edge under the left pivot, and draws `value` at once.
    void ResetBar(float newMaxValue, float value);
    /// Sets and draws a value at once.
    void SetValue(float value);
    /// The part of a full bar that `value` fills, 0 to 1.
    float fillOf(float value) const;

private:
    void onStart() override;
    void onEnable() override;
    /// Finds the child and measures the sprite, once; throws without "BarTexture" or without its sprite.
    bool setUp();
    void draw(float value);
    Routine poll();

    bool setUp_ = false;
    bool movedLeft_ = false;
};

}  // namespace zarn
