/*
 * Keeps the player's settings and answers whether a control's key is held, pressed or let go, by
 * looking the control up in the key map and asking the current input about that key. The defaults
 * come from one fixed table, which fills new settings, resets and repairs alike.
 */
#include "core/state/Settings.h"

#include "core/state/RecordRepair.h"
#include "platform/input/Input.h"

namespace zarn {

const std::array<KeyCode, Settings::controlsCount>& Settings::defaultKeys() {
    // The position is the control's number: Crouch is 3, so it gets the fourth key, C.
    static constexpr std::array<KeyCode, controlsCount> keys{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                                                             KeyCode::C,       KeyCode::Space,     KeyCode::Z,
                                                             KeyCode::Slash};
    return keys;
}

std::vector<KeyCode>& Settings::ControlsKeyCodes() {
    // Only an empty map is refilled here; one of another wrong length is left for repair().
    if (controlsKeyCodes_.empty()) resetControls();
    return controlsKeyCodes_;
}

KeyCode Settings::GetControlKeyCode(ControlsNames name) {
    const std::vector<KeyCode>& keys = ControlsKeyCodes();
    const auto index = static_cast<std::size_t>(name);
    // A map of five keys has no item 6, so TimeSlow reads as None instead of reading past the end.
    return index < keys.size() ? keys[index] : KeyCode::None;
}

bool Settings::GetKey(ControlsNames name) { return Input::current().keyHeld(GetControlKeyCode(name)); }
bool Settings::GetKeyDown(ControlsNames name) { return Input::current().keyDown(GetControlKeyCode(name)); }
bool Settings::GetKeyUp(ControlsNames name) { return Input::current().keyUp(GetControlKeyCode(name)); }

void Settings::resetControls() { controlsKeyCodes_.assign(defaultKeys().begin(), defaultKeys().end()); }

void Settings::repair() {
    // Fresh settings supply every fallback, so the member initialisers stay the single source of
    // defaults.
    const Settings defaults;
    RecordRepair mend("Settings");
    mend.finite(MusicVolume, defaults.MusicVolume, "MusicVolume");
    mend.finite(EffectsVolume, defaults.EffectsVolume, "EffectsVolume");
    // A stored map of five keys keeps them and gains Z and Slash, the last two defaults.
    mend.length(controlsKeyCodes_, defaults.controlsKeyCodes_, "ControlsKeyCodes");
}

void Settings::describe(RecordSchema<Settings>& s) {
    s.typeName("Settings");
    s.member("MusicVolume", &Settings::MusicVolume);
    s.member("EffectsVolume", &Settings::EffectsVolume);
    s.member("VibrationsEnabled", &Settings::VibrationsEnabled);
    s.member("CameraShakeEnabled", &Settings::CameraShakeEnabled);
    s.member("controlsMode", &Settings::controlsMode);
    s.member("isAdsButtonTutorialShow", &Settings::isAdsButtonTutorialShow);
    s.member("ControlsKeyCodes", &Settings::controlsKeyCodes_).items("KeyCode");
}

}  // namespace zarn
