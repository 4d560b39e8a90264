/*
 * Chooses how a key is drawn on its cap: the kind of cap, the label and its size, and any shift or
 * rotation. keyCapFor first tries a switch over keys with a look of their own, then ranges of
 * similar keys, and finally falls back to a medium cap with the key's full name.
 */
#include "core/input/KeyCap.h"

namespace zarn {

namespace {

// Both ends are included. It compares numeric codes, so a range is right only while the enum keeps
// its keys together.
bool within(KeyCode key, KeyCode first, KeyCode last) {
    return static_cast<int>(key) >= static_cast<int>(first) && static_cast<int>(key) <= static_cast<int>(last);
}

KeyCap small(std::string label, std::optional<float> fontSize = std::nullopt) {
    return {KeyCap::Kind::Small, std::move(label), fontSize};
}
KeyCap medium(std::string label, float capShiftX = 0.0f) {
    return {KeyCap::Kind::Medium, std::move(label), std::nullopt, capShiftX};
}
KeyCap arrow(float degrees) { return {KeyCap::Kind::Arrow, std::string(), std::nullopt, 0.0f, 0.0f, degrees}; }

// Label heights in world units, by how long a label gets on a small cap.
constexpr float oneCharacter = 0.45f;
constexpr float threeCharacters = 0.33f;
constexpr float longName = 0.25f;

}  // namespace

KeyCap keyCapFor(KeyCode key) {
    const std::string name(keyName(key));
    switch (key) {
        case KeyCode::Backspace: return medium("BackSpace");
        case KeyCode::Tab: return medium("Tab");
        case KeyCode::Return: return medium("Return");
        case KeyCode::Escape: return small("Esc");
        // The label is nullopt here, whereas arrow() passes an empty string; the fifth value,
        // 0.66, fills the field that arrow() sets to 0.
        case KeyCode::Space: return {KeyCap::Kind::Space, std::nullopt, std::nullopt, 0.0f, 0.66f};
        case KeyCode::Comma: return small(",");
        case KeyCode::Minus: return small("-");
        case KeyCode::Period: return small(".");
        case KeyCode::Slash: return small("/");
        case KeyCode::Semicolon: return small(";");
        case KeyCode::Equals: return small("=");
        case KeyCode::LeftBracket: return small("[");
        case KeyCode::Backslash: return small("\\");
        case KeyCode::RightBracket: return small("]");
        case KeyCode::BackQuote: return small("`");
        case KeyCode::End: return small(name, threeCharacters);
        case KeyCode::Clear:
        case KeyCode::Pause:
        case KeyCode::Delete:
        case KeyCode::Insert:
        case KeyCode::Home:
        case KeyCode::PageUp:
        case KeyCode::PageDown:
        case KeyCode::Numlock:
        case KeyCode::CapsLock:
        case KeyCode::ScrollLock:
        case KeyCode::Break: return small(name, longName);
        case KeyCode::LeftControl: return medium("LCtrl", 0.15f);
        case KeyCode::RightControl: return medium("RCtrl", 0.15f);
        case KeyCode::LeftAlt: return medium("LAlt", 0.15f);
        case KeyCode::RightAlt: return medium("RAlt", 0.15f);
        // Angles count from an arrow pointing right: 90 turns it up, -90 down and 180 left.
        case KeyCode::RightArrow: return arrow(0.0f);
        case KeyCode::DownArrow: return arrow(-90.0f);
        case KeyCode::LeftArrow: return arrow(180.0f);
        case KeyCode::UpArrow: return arrow(90.0f);
        default: break;
    }
    // Drops the five letters of "Alpha", so "Alpha7" becomes "7". substr throws std::out_of_range
    // if the name is shorter than that.
    if (within(key, KeyCode::Alpha0, KeyCode::Alpha9)) return small(name.substr(5), oneCharacter);
    if (within(key, KeyCode::A, KeyCode::Z)) return small(name, oneCharacter);
    if (within(key, KeyCode::F1, KeyCode::F9)) return small(name, oneCharacter);
    if (within(key, KeyCode::F10, KeyCode::F15)) return small(name, threeCharacters);
    // Replaces the six letters of "Keypad" with "Num": "Keypad7" becomes "Num7".
    if (within(key, KeyCode::Keypad0, KeyCode::KeypadEquals)) return small("Num" + name.substr(6), longName);
    // A key without a name gets the label of KeyCode::None, so the cap is not left with an empty
    // name.
    return medium(name.empty() ? std::string(keyName(KeyCode::None)) : name);
}

}  // namespace zarn
