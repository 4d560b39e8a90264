/*
 * Turns command-line text into typed game options and answers nullopt, without throwing, when the
 * text does not fit. The size and date parsers cut their text into digit groups and hand each to
 * readNumber, whose -1 falls below every lower limit they test, so a malformed number and one out
 * of range are refused by the same check.
 */
#include "app/GameOptions.h"

#include <charconv>

namespace zarn {

namespace {

/// A whole number of exactly `digits` digits (any count when 0), or -1.
int readNumber(std::string_view text, size_t digits = 0) {
    if (text.empty() || (digits && text.size() != digits)) return -1;
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that is no digit, so the end check refuses "12a". It
    // does read a leading minus, which n < 0 refuses.
    if (error != std::errc() || end != text.data() + text.size() || n < 0) return -1;
    return n;
}

}  // namespace

std::optional<AdvertsMode> advertsModeByName(std::string_view name) {
    if (name == "rewarded") return AdvertsMode::Rewarded;
    if (name == "all") return AdvertsMode::All;
    if (name == "none") return AdvertsMode::None;
    return std::nullopt;
}

std::optional<glm::ivec2> parseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    // "1280x720" splits at index 4 into 1280 and 720. A second x stays in the height's text and
    // makes it -1.
    const int w = readNumber(text.substr(0, x)), h = readNumber(text.substr(x + 1));
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
    return glm::ivec2(w, h);
}

std::optional<LocalDateTime> parseStartDate(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int year = readNumber(text.substr(0, 4), 4), month = readNumber(text.substr(5, 2), 2),
              day = readNumber(text.substr(8, 2), 2), hour = readNumber(text.substr(11, 2), 2),
              minute = readNumber(text.substr(14, 2), 2), second = readNumber(text.substr(17, 2), 2);
    // The day has no upper limit here; one too large for its month is caught after fromFields.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const auto date = LocalDateTime::fromFields(year, month, day, hour, minute, second);
    // fromFields carries the 31st of April over to May; a script that says so is wrong.
    if (date.day() != day) return std::nullopt;
    return date;
}

}  // namespace zarn
