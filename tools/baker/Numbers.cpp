/*
 * Converts between SVG number text and doubles, using '.' as the decimal point in both directions.
 */
#include "Numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zarn::baker {

std::optional<std::vector<double>> parseNumbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    const auto isSeparator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        if (i == text.size()) break;
        // from_chars refuses a leading '+', which SVG allows.
        if (text[i] == '+') ++i;
        double value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        numbers.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
        // A number must end at a separator or the end of the text, so "60px" and the packed form
        // "1-2" are refused.
        if (i < text.size() && !isSeparator(text[i])) return std::nullopt;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

std::string formatDecimal(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Zeros are stripped only behind a point; without this test, 100 written with 0 decimals would
    // shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // With 4 decimals, -0.00001 prints as "-0.0000", which the stripping turns into "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace zarn::baker
