/*
 * Converts booleans, integers and floating-point numbers to the text saved in XML and back,
 * independently of the locale when reading. The overloads at the end pass numbers to shared
 * templates, which trim the text, settle the spellings std::from_chars would not handle as wanted,
 * and accept a number only if it uses up all the text. A parser writes its output only on success,
 * so a salvaging read can pass over a bad value and leave the member as it was.
 */
#include "platform/storage/XmlScalar.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace zarn {

namespace {

// The result is a view into `text`, so nothing is copied; text of blanks alone gives an empty
// view, which the number and boolean parsers refuse.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal takes its length from `a` alone and would read
    // past a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A leading "+" is valid XML Schema but not accepted by from_chars; a sign must be followed by the number itself.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class Int>
bool parseInteger(std::string_view text, Int& value) {
    text = withoutPlus(trimmed(text));
    if (text.empty()) return false;
    Int parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Both tests are needed: "12px" parses as 12 without an error but stops at the "p", while a
    // number too large for Int reports an error.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <class Float>
std::string formatFloat(Float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value of
    // this type, so 0.1f becomes "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class Float>
bool parseFloat(std::string_view text, Float& value) {
    text = trimmed(text);
    if (text == "NaN" || equalsNoCase(text, "nan")) {
        value = std::numeric_limits<Float>::quiet_NaN();
        return true;
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view unsigned_ = negative || (!text.empty() && text.front() == '+') ? text.substr(1) : text;
    // Infinities are matched before the character filter below, which would refuse their letters.
    if (equalsNoCase(unsigned_, "INF") || equalsNoCase(unsigned_, "Infinity")) {
        value = negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        return true;
    }
    text = withoutPlus(text);
    // Only decimal digits, a point, a sign and an exponent: from_chars would also take "nan(...)" and friends.
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
    if (!plain) return false;
    Float parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A number beyond the type's range fails here instead of turning into infinity, as "1e39" does
    // for a float.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string formatXmlValue(bool value) { return value ? "true" : "false"; }
std::string formatXmlValue(int value) { return std::to_string(value); }
std::string formatXmlValue(long long value) { return std::to_string(value); }
std::string formatXmlValue(float value) { return formatFloat(value); }
std::string formatXmlValue(double value) { return formatFloat(value); }

bool parseXmlValue(std::string_view text, bool& value) {
    text = trimmed(text);
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

bool parseXmlValue(std::string_view text, int& value) { return parseInteger(text, value); }
bool parseXmlValue(std::string_view text, long long& value) { return parseInteger(text, value); }
bool parseXmlValue(std::string_view text, float& value) { return parseFloat(text, value); }
bool parseXmlValue(std::string_view text, double& value) { return parseFloat(text, value); }

}  // namespace zarn
