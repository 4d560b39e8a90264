#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zarn {

/// A custom event's small dictionary of values, written in key order.
using AnalyticsData = std::map<std::string, std::string, std::less<>>;

/// Where the game reports what the player does (buttons pressed, levels reached). The platform's implementation
/// keeps the events on the player's machine; nothing is sent anywhere.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Records one event named `name` with `data`. Never fails the caller: problems are logged.
    virtual void customEvent(std::string_view name, const AnalyticsData& data = {}) = 0;
};

}  // namespace zarn
