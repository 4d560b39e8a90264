/*
 * Turns values into the text that is printed and script text back into numbers. Both ways go
 * through the two free functions: str() hands numbers to formatNumber, while asNumber() hands
 * texts to parseNumber, so a text may stand in for a number but a truth value may not.
 */
#include "Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zarn::playtest {

std::string formatNumber(double n) {
    if (!std::isfinite(n)) return std::isnan(n) ? "nan" : (n > 0 ? "inf" : "-inf");
    // Four fixed decimals guarantee a point, which stops the trimming: 100 goes "100.0000",
    // "100.", "100".
    std::string s = fmt::format("{:.4f}", n);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // -0.00001 rounds to "-0.0000" and is trimmed to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string digits(text);
    // from_chars takes neither a leading '+' nor a bare ".5"; scripts may write both.
    if (digits[0] == '+') digits.erase(0, 1);
    if (!digits.empty() && digits[0] == '.') digits.insert(0, "0");
    if (digits.size() > 1 && digits[0] == '-' && digits[1] == '.') digits.insert(1, "0");
    double n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops quietly at "12" in "12ab" and accepts "inf", hence the extra checks.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

std::optional<double> Value::asNumber() const {
    if (auto* n = std::get_if<double>(&value_)) return *n;
    if (auto* s = std::get_if<std::string>(&value_)) return parseNumber(*s);
    return std::nullopt;
}

std::string Value::str() const {
    if (auto* n = std::get_if<double>(&value_)) return formatNumber(*n);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    return std::get<std::string>(value_);
}

}  // namespace zarn::playtest
