/*
 * Pins the number and the name of each key against a table written out by hand, and checks the
 * lookups between them in both directions. The first test walks allKeyCodes() and the table side
 * by side, so both must have the same length and the same order, which is ascending by number. The
 * second feeds in text and numbers that belong to no key and expects an empty answer, not a near
 * match.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "platform/input/KeyCode.h"

namespace zarn {
namespace {

// Saved key maps hold these numbers and names, so they are written out here on their own rather than taken
// from the code under test.
constexpr std::pair<std::string_view, int> table[] = {
    {"None", 0},
    {"Backspace", 8},
    {"Tab", 9},
    {"Clear", 12},
    {"Return", 13},
    {"Pause", 19},
    {"Escape", 27},
    {"Space", 32},
    {"Comma", 44},
    {"Minus", 45},
    {"Period", 46},
    {"Slash", 47},
    {"Alpha0", 48},
    {"Alpha1", 49},
    {"Alpha2", 50},
    {"Alpha3", 51},
    {"Alpha4", 52},
    {"Alpha5", 53},
    {"Alpha6", 54},
    {"Alpha7", 55},
    {"Alpha8", 56},
    {"Alpha9", 57},
    {"Semicolon", 59},
    {"Equals", 61},
    {"LeftBracket", 91},
    {"Backslash", 92},
    {"RightBracket", 93},
    {"BackQuote", 96},
    {"A", 97},
    {"B", 98},
    {"C", 99},
    {"D", 100},
    {"E", 101},
    {"F", 102},
    {"G", 103},
    {"H", 104},
    {"I", 105},
    {"J", 106},
    {"K", 107},
    {"L", 108},
    {"M", 109},
    {"N", 110},
    {"O", 111},
    {"P", 112},
    {"Q", 113},
    {"R", 114},
    {"S", 115},
    {"T", 116},
    {"U", 117},
    {"V", 118},
    {"W", 119},
    {"X", 120},
    {"Y", 121},
    {"Z", 122},
    {"Delete", 127},
    {"Keypad0", 256},
    {"Keypad1", 257},
    {"Keypad2", 258},
    {"Keypad3", 259},
    {"Keypad4", 260},
    {"Keypad5", 261},
    {"Keypad6", 262},
    {"Keypad7", 263},
    {"Keypad8", 264},
    {"Keypad9", 265},
    {"KeypadPeriod", 266},
    {"KeypadDivide", 267},
    {"KeypadMultiply", 268},
    {"KeypadMinus", 269},
    {"KeypadPlus", 270},
    {"KeypadEnter", 271},
    {"KeypadEquals", 272},
    {"UpArrow", 273},
    {"DownArrow", 274},
    {"RightArrow", 275},
    {"LeftArrow", 276},
    {"Insert", 277},
    {"Home", 278},
    {"End", 279},
    {"PageUp", 280},
    {"PageDown", 281},
    {"F1", 282},
    {"F2", 283},
    {"F3", 284},
    {"F4", 285},
    {"F5", 286},
    {"F6", 287},
    {"F7", 288},
    {"F8", 289},
    {"F9", 290},
    {"F10", 291},
    {"F11", 292},
    {"F12", 293},
    {"F13", 294},
    {"F14", 295},
    {"F15", 296},
    {"Numlock", 300},
    {"CapsLock", 301},
    {"ScrollLock", 302},
    {"RightShift", 303},
    {"LeftShift", 304},
    {"RightControl", 305},
    {"LeftControl", 306},
    {"RightAlt", 307},
    {"LeftAlt", 308},
    {"Break", 318},
};

TEST(KeyCode, EveryKeyHasItsSavedNumberAndNameBothWays) {
    auto all = allKeyCodes();
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists and
    // would read past the end of the table if there were more codes than rows.
    ASSERT_EQ(all.size(), std::size(table));
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& [name, number] = table[i];
        SCOPED_TRACE(name);
        // Compared by position, so a new key needs its row at the same place here as in
        // allKeyCodes().
        EXPECT_EQ(static_cast<int>(all[i]), number);
        auto byName = keyCodeByName(name);
        // Stops before the optional is read, as an empty one must not be dereferenced.
        ASSERT_TRUE(byName.has_value());
        EXPECT_EQ(static_cast<int>(*byName), number);
        EXPECT_EQ(keyName(static_cast<KeyCode>(number)), name);
    }
    // The enumeration's own names agree with the table, as the game's code writes them.
    EXPECT_EQ(static_cast<int>(KeyCode::UpArrow), 273);
    EXPECT_EQ(static_cast<int>(KeyCode::Slash), 47);
    EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
    EXPECT_EQ(static_cast<int>(KeyCode::Keypad9), 265);
    EXPECT_EQ(static_cast<int>(KeyCode::F15), 296);
}

TEST(KeyCode, TextThatNamesNoKeyIsRefused) {
    // A name must match as a whole, with its case and without spaces around it: "a" is refused
    // although "A" is key 97, and "Alpha10" although it begins with "Alpha1". "273" is the number
    // of UpArrow, but a number is not taken for a name.
    for (std::string_view text : {"", "uparrow", "Up", "Alpha10", " Space", "Space ", "F16", "a", "273"})
        EXPECT_FALSE(keyCodeByName(text).has_value()) << '"' << text << '"';
    // These fall outside the named numbers or into the gaps between them: 128 comes just after
    // Delete at 127, 255 just before Keypad0 at 256, 297 just after F15 at 296 and 319 just after
    // Break at 318. The answer is an empty name.
    for (int number : {-1, 1, 20, 128, 255, 297, 319, 1000}) EXPECT_EQ(keyName(static_cast<KeyCode>(number)), "");
}

}  // namespace
}  // namespace zarn
