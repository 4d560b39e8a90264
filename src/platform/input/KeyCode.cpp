/*
 * Translates key codes to names and back and lists the codes, all from one table. A key without a
 * row there has no name, cannot be found by name and is absent from the list, so a new key needs
 * just its row. The table and the list made from it are compile-time constants, so the functions
 * share no changing state and may be called in any order.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <utility>

namespace zarn {
namespace {

using K = KeyCode;

// In order of their numbers, so that the list reads like the enumeration.
constexpr std::pair<KeyCode, std::string_view> names[] = {
    {K::None, "None"},
    {K::Backspace, "Backspace"},
    {K::Tab, "Tab"},
    {K::Clear, "Clear"},
    {K::Return, "Return"},
    {K::Pause, "Pause"},
    {K::Escape, "Escape"},
    {K::Space, "Space"},
    {K::Comma, "Comma"},
    {K::Minus, "Minus"},
    {K::Period, "Period"},
    {K::Slash, "Slash"},
    {K::Alpha0, "Alpha0"},
    {K::Alpha1, "Alpha1"},
    {K::Alpha2, "Alpha2"},
    {K::Alpha3, "Alpha3"},
    {K::Alpha4, "Alpha4"},
    {K::Alpha5, "Alpha5"},
    {K::Alpha6, "Alpha6"},
    {K::Alpha7, "Alpha7"},
    {K::Alpha8, "Alpha8"},
    {K::Alpha9, "Alpha9"},
    {K::Semicolon, "Semicolon"},
    {K::Equals, "Equals"},
    {K::LeftBracket, "LeftBracket"},
    {K::Backslash, "Backslash"},
    {K::RightBracket, "RightBracket"},
    {K::BackQuote, "BackQuote"},
    {K::A, "A"},
    {K::B, "B"},
    {K::C, "C"},
    {K::D, "D"},
    {K::E, "E"},
    {K::F, "F"},
    {K::G, "G"},
    {K::H, "H"},
    {K::I, "I"},
    {K::J, "J"},
    {K::K, "K"},
    {K::L, "L"},
    {K::M, "M"},
    {K::N, "N"},
    {K::O, "O"},
    {K::P, "P"},
    {K::Q, "Q"},
    {K::R, "R"},
    {K::S, "S"},
    {K::T, "T"},
    {K::U, "U"},
    {K::V, "V"},
    {K::W, "W"},
    {K::X, "X"},
    {K::Y, "Y"},
    {K::Z, "Z"},
    {K::Delete, "Delete"},
    {K::Keypad0, "Keypad0"},
    {K::Keypad1, "Keypad1"},
    {K::Keypad2, "Keypad2"},
    {K::Keypad3, "Keypad3"},
    {K::Keypad4, "Keypad4"},
    {K::Keypad5, "Keypad5"},
    {K::Keypad6, "Keypad6"},
    {K::Keypad7, "Keypad7"},
    {K::Keypad8, "Keypad8"},
    {K::Keypad9, "Keypad9"},
    {K::KeypadPeriod, "KeypadPeriod"},
    {K::KeypadDivide, "KeypadDivide"},
    {K::KeypadMultiply, "KeypadMultiply"},
    {K::KeypadMinus, "KeypadMinus"},
    {K::KeypadPlus, "KeypadPlus"},
    {K::KeypadEnter, "KeypadEnter"},
    {K::KeypadEquals, "KeypadEquals"},
    {K::UpArrow, "UpArrow"},
    {K::DownArrow, "DownArrow"},
    {K::RightArrow, "RightArrow"},
    {K::LeftArrow, "LeftArrow"},
    {K::Insert, "Insert"},
    {K::Home, "Home"},
    {K::End, "End"},
    {K::PageUp, "PageUp"},
    {K::PageDown, "PageDown"},
    {K::F1, "F1"},
    {K::F2, "F2"},
    {K::F3, "F3"},
    {K::F4, "F4"},
    {K::F5, "F5"},
    {K::F6, "F6"},
    {K::F7, "F7"},
    {K::F8, "F8"},
    {K::F9, "F9"},
    {K::F10, "F10"},
    {K::F11, "F11"},
    {K::F12, "F12"},
    {K::F13, "F13"},
    {K::F14, "F14"},
    {K::F15, "F15"},
    {K::Numlock, "Numlock"},
    {K::CapsLock, "CapsLock"},
    {K::ScrollLock, "ScrollLock"},
    {K::RightShift, "RightShift"},
    {K::LeftShift, "LeftShift"},
    {K::RightControl, "RightControl"},
    {K::LeftControl, "LeftControl"},
    {K::RightAlt, "RightAlt"},
    {K::LeftAlt, "LeftAlt"},
    {K::Break, "Break"},
};

// The table's first column as an array of its own, since a span needs the codes side by side. Its
// size and order follow from `names`, and None is part of it, so whoever walks the list meets that
// entry too.
constexpr auto codes = [] {
    std::array<KeyCode, std::size(names)> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = names[i].first;
    return all;
}();

}  // namespace

// Walks the table from the top; a code without a row gives an empty view. The SDL source's keyOf
// relies on that to tell real keys from other numbers.
std::string_view keyName(KeyCode key) {
    for (const auto& [code, name] : names)
        if (code == key) return name;
    return {};
}

// Compares the whole name, case included: "Space" finds the key, "space" finds nothing. "None" is
// a row like the others, so it gives KeyCode::None rather than an empty result.
std::optional<KeyCode> keyCodeByName(std::string_view name) {
    for (const auto& [code, text] : names)
        if (text == name) return code;
    return std::nullopt;
}

// The span looks into a constant with static storage, so it stays valid as long as the program
// runs.
std::span<const KeyCode> allKeyCodes() { return codes; }

}  // namespace zarn
