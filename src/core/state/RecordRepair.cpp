/*
 * Mends single numbers in place: a bad value is logged with its old and new forms, then
 * overwritten.
 */
#include "core/state/RecordRepair.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/storage/XmlScalar.h"

namespace zarn {

void RecordRepair::finite(float& value, float fallback, std::string_view member) {
    // True for NaN and both infinities alike, so those three get the fallback.
    if (std::isfinite(value)) return;
    warn(member, fmt::format("is {}, not a usable number; set to {}", formatXmlValue(value), formatXmlValue(fallback)));
    value = fallback;
}

void RecordRepair::range(int& value, int low, int high, std::string_view member) {
    if (value >= low && value <= high) return;
    // With 0 to 7, a 9 becomes 7 and a -2 becomes 0; `low` must not exceed `high`.
    const int mended = value < low ? low : high;
    warn(member, fmt::format("is {}, outside {} to {}; set to {}", value, low, high, mended));
    value = mended;
}

void RecordRepair::warn(std::string_view member, const std::string& problem) {
    ++repairs_;
    spdlog::warn("{}: the stored {} {}", record_, member, problem);
}

}  // namespace zarn
