#pragma once

#include <array>
#include <vector>

#include "core/state/KeyCodeNames.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/EnumNames.h"
#include "platform/storage/RecordSchema.h"

namespace zarn {

/// The player's settings, saved under the key "Settings": volumes, shakes, the control scheme and the key map.
struct Settings {
    enum class ControlsModes { Standard = 0, ScreenClick = 1, Keyboard = 2 };
    /// Which member a settings widget edits.
    enum class SettingsPositions {
        MusicVolume = 0,
        EffectsVolume = 1,
        VibrationsEnabled = 2,
        CameraShakeEnabled = 3,
        None = 4
    };
    /// The controls of the key map, which it is indexed by.
    enum class ControlsNames {
        Jump = 0,
        Down = 1,
        Slow = 2,
        Crouch = 3,
        Attack = 4,
        Indestructibility = 5,
        TimeSlow = 6
    };
    static constexpr int controlsCount = 7;

    float MusicVolume = 0.5f;    ///< 0..1
    float EffectsVolume = 0.5f;  ///< 0..1
    bool VibrationsEnabled = false;
    bool CameraShakeEnabled = true;
    ControlsModes controlsMode = ControlsModes::Standard;
    bool isAdsButtonTutorialShow = false;  ///< the main menu's hint at the free-diamond advert icon was shown

    /// The fixed default key of each control, in ControlsNames order. Nothing changes it.
    static const std::array<KeyCode, controlsCount>& defaultKeys();

    /// The player's key per control, in ControlsNames order; a missing map is first replaced by the defaults.
    /// Rebinding a control writes its item.
    std::vector<KeyCode>& ControlsKeyCodes();
    void setControlsKeyCodes(std::vector<KeyCode> keys) { controlsKeyCodes_ = std::move(keys); }

    /// The key bound to `name` is held, went down this frame, went up this frame.
    bool GetKey(ControlsNames name);
    bool GetKeyDown(ControlsNames name);
    bool GetKeyUp(ControlsNames name);
    KeyCode GetControlKeyCode(ControlsNames name);
    /// The player's map becomes a fresh copy of the default keys.
    void resetControls();

    /// Mends what a stored record may hold that the game cannot use: a key map of another length than seven,
    /// volumes that are not numbers. Each is logged as a warning.
    void repair();

    static void describe(RecordSchema<Settings>& s);

private:
    std::vector<KeyCode> controlsKeyCodes_{defaultKeys().begin(), defaultKeys().end()};
};

template <>
inline const EnumNames<Settings::ControlsModes> enumNames<Settings::ControlsModes>{
    {"Standard", Settings::ControlsModes::Standard},
    {"ScreenClick", Settings::ControlsModes::ScreenClick},
    {"Keyboard", Settings::ControlsModes::Keyboard}};

template <>
inline const EnumNames<Settings::SettingsPositions> enumNames<Settings::SettingsPositions>{
    {"MusicVolume", Settings::SettingsPositions::MusicVolume},
    {"EffectsVolume", Settings::SettingsPositions::EffectsVolume},
    {"VibrationsEnabled", Settings::SettingsPositions::VibrationsEnabled},
    {"CameraShakeEnabled", Settings::SettingsPositions::CameraShakeEnabled},
    {"None", Settings::SettingsPositions::None}};

template <>
inline const EnumNames<Settings::ControlsNames> enumNames<Settings::ControlsNames>{
    {"Jump", Settings::ControlsNames::Jump},        {"Down", Settings::ControlsNames::Down},
    {"Slow", Settings::ControlsNames::Slow},        {"Crouch", Settings::ControlsNames::Crouch},
    {"Attack", Settings::ControlsNames::Attack},    {"Indestructibility", Settings::ControlsNames::Indestructibility},
    {"TimeSlow", Settings::ControlsNames::TimeSlow}};

}  // namespace zarn
