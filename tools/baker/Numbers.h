#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::baker {

/// Reads an SVG number list such as "0 0 1200 800" or "60,60,60,60". Gives nothing unless the text holds exactly
/// `count` finite numbers.
std::optional<std::vector<double>> parseNumbers(std::string_view text, std::size_t count);

/// Writes `value` with at most `decimals` decimals and no trailing zeros: 0.30000001 -> "0.3", -0.00001 -> "0".
std::string formatDecimal(double value, int decimals);

}  // namespace zarn::baker
