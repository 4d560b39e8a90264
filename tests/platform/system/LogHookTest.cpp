/*
 * Checks that lines logged through spdlog reach subscribed listeners with their level and
 * formatted text. The tests cover ending a subscription, a listener that logs while handling a
 * line, and a default logger replaced before subscribing. Listeners run during the logging call,
 * so results are checked straight afterwards without waiting.
 */
#include "platform/system/LogHook.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

namespace zarn {
namespace {

struct Heard {
    LogLevel level;
    std::string message;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& h, std::ostream* out) { *out << static_cast<int>(h.level) << ":" << h.message; }

TEST(LogHook, ListenersHearEveryLineUntilUnsubscribed) {
    std::vector<Heard> heard;
    auto subscription = LogHook::subscribe([&](LogLevel level, std::string_view message) {
        heard.push_back({level, std::string(message)});
    });
    spdlog::info("plain {}", 1);
    spdlog::warn("careful");
    spdlog::error("broken: {}", "x");
    // LogHook has no level above Error here: a critical line is heard as LogLevel::Error, as the
    // last expected entry shows.
    spdlog::critical("very broken");
    subscription.reset();
    spdlog::error("not heard");
    EXPECT_EQ(heard, (std::vector<Heard>{{LogLevel::Info, "plain 1"},
                                         {LogLevel::Warning, "careful"},
                                         {LogLevel::Error, "broken: x"},
                                         {LogLevel::Error, "very broken"}}));
}

TEST(LogHook, WhatAListenerLogsIsNotHandedBack) {
    int errorsHeard = 0;
    const auto repeater = LogHook::subscribe([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return;
        ++errorsHeard;
        // Logs an error while handling an error. Were this line handed back, the listener would
        // call itself without end.
        spdlog::error("Type: Error\n Condition: {}", message);
    });
    int otherHeard = 0;
    const auto other = LogHook::subscribe([&](LogLevel, std::string_view) { ++otherHeard; });
    spdlog::error("once");
    EXPECT_EQ(errorsHeard, 1);
    // The inner line is withheld from the other listener too, not just from the one that wrote it;
    // otherwise this would be 2.
    EXPECT_EQ(otherHeard, 1);
}

TEST(LogHook, FollowsAReplacedDefaultLogger) {
    // The null sink discards its output, so the text found below can only have come through the
    // hook. The default logger is shared by the whole process, so the swap lasts beyond this test.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::null_sink_mt>()));
    std::vector<std::string> heard;
    const auto subscription =
        LogHook::subscribe([&](LogLevel, std::string_view message) { heard.emplace_back(message); });
    spdlog::warn("after the swap");
    EXPECT_EQ(heard, std::vector<std::string>{"after the swap"});
}

}  // namespace
}  // namespace zarn
