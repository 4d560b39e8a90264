#pragma once

#include "platform/system/Analytics.h"
#include "platform/system/Clock.h"

#include <cstdint>
#include <filesystem>

namespace zarn {

/// Analytics kept in a local file, one JSON object a line:
/// {"time":"2026-12-29 09:53:04.000","event":"Button","data":{"GUI":"Play"}}.
/// The file never grows past `capacityBytes`: when a new line would pass it, the oldest lines go, so that about
/// the newest half of the capacity stays, cut at a line boundary. A failure to write is logged once until a write
/// succeeds again; the game goes on.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t defaultCapacityBytes = 256 * 1024;

    /// `clock` must outlive this object.
    FileAnalytics(std::filesystem::path file, const Clock& clock, std::uintmax_t capacityBytes = defaultCapacityBytes);

    void customEvent(std::string_view name, const AnalyticsData& data = {}) override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::string line(std::string_view name, const AnalyticsData& data) const;
    bool append(const std::string& line);
    bool keepNewestHalf(const std::string& newLine);
    void reportFailure(const std::string& what);

    std::filesystem::path file_;
    const Clock& clock_;
    std::uintmax_t capacity_;
    bool failing_ = false;
};

}  // namespace zarn
