#pragma once

#include "core/state/Settings.h"
#include "core/ui/IBar.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Collider;
class GameManagerScript;

/// A horizontal slider: the knob "SliderArrow" slides along the slider's own picture between `minValue` at the
/// left and `maxValue` at the right. A single finger (or the held left mouse button) on the slider's collider
/// moves the knob to it, wherever the touch began. With a `SettingPosition` of a volume it edits that volume and
/// applies it at once (saving is left to whoever closes the settings). With `TouchEnabled` off it only shows
/// its value.
///
/// Sizes are measured once, when it is created: the slider's and the knob's picture bounds, in world units.
class Slider final : public Component, public IBar {
public:
    static void describe(Schema<Slider>& s);

    float CurrentValue() const override { return currentValue; }
    /// The knob follows at the next late update while touch is on.
    void setCurrentValue(float value) override { currentValue = value; }
    float MaxValue() const override { return maxValue; }
    void setMaxValue(float value) override { maxValue = value; }

    /// Sets the value and moves the knob at once.
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return currentValue; }

    /// Takes the value under a world point, when the point query there returns the slider's own collider:
    /// the point's x, held inside the knob's run, gives the value. Returns whether it took one.
    bool valueFromPoint(glm::vec2 worldPoint);
    /// The world x range of the knob's centre.
    float leftX() const { return sliderLeftX; }
    float rightX() const { return sliderRightX; }

    float maxValue = 1.0f;
    float minValue = 0.0f;
    float defaultValue = 0.0f;
    Settings::SettingsPositions SettingPosition = Settings::SettingsPositions::None;
    bool TouchEnabled = true;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void placeKnob();
    /// The setting this slider edits, or null.
    float* setting() const;

    float currentValue = 0.0f;
    Ref<Object> sliderArrow;
    Ref<GameManagerScript> gameManager;  ///< Whose settings it edits.
    float sliderWidth = 0.0f;
    float sliderHeight = 0.0f;
    float arrowWidth = 0.0f;
    float sliderLeftX = 0.0f;
    float sliderRightX = 0.0f;
    float sliderMaxSlide = 0.0f;
};

}  // namespace zarn
