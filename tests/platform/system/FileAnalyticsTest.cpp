/*
 * Checks an event log that appends one JSON object per line to a file. Time stamps come from a
 * virtual clock, so whole lines can be compared as text. Further tests write enough events to
 * force the file to be trimmed repeatedly, and point it at a path that cannot be opened to see
 * that events are then dropped with a single error. Each test has its own temporary folder,
 * removed afterwards.
 */
#include "platform/system/FileAnalytics.h"
#include "platform/system/LogHook.h"
#include "platform/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zarn {
namespace {

namespace fs = std::filesystem;

// Splits at newline bytes alone, so a line break left unescaped inside an event would show up as
// an extra line. The newline that ends the file adds no empty entry.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class FileAnalyticsTest : public ::testing::Test {
protected:
    FileAnalyticsTest() {
        std::string pattern = (fs::temp_directory_path() / "zarn-analytics-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~FileAnalyticsTest() override { fs::remove_all(folder); }

    fs::path folder;
    VirtualClock clock{LocalDateTime::fromFields(2026, 12, 29, 10, 0, 0)};
};

TEST_F(FileAnalyticsTest, EachEventIsOneJsonLine) {
    FileAnalytics analytics(folder / "analytics.jsonl", clock);
    analytics.customEvent("Button", {{"GUI", "Play"}});
    clock.advance(1.5);
    analytics.customEvent("Endless Mode", {{"Next Endless Level", "10"}});
    analytics.customEvent("ButtonWatchAdForAdiditionalLife");
    analytics.customEvent("Odd \"name\"", {{"b", "line\nbreak\ttab\\ \x01"}, {"a", "z\xC5\xBC"}});
    const std::vector<std::string> expected{
        R"({"time":"2026-12-29 10:00:00.000","event":"Button","data":{"GUI":"Play"}})",
        R"({"time":"2026-12-29 10:00:01.500","event":"Endless Mode","data":{"Next Endless Level":"10"}})",
        R"({"time":"2026-12-29 10:00:01.500","event":"ButtonWatchAdForAdiditionalLife","data":{}})",
        R"({"time":"2026-12-29 10:00:01.500","event":"Odd \"name\"","data":{"a":"z)"
        "\xC5\xBC"
        R"(","b":"line\nbreak\ttab\\ \u0001"}})"};
    EXPECT_EQ(linesOf(analytics.file()), expected);
}

TEST_F(FileAnalyticsTest, TheFileStaysUnderItsCapAndKeepsTheNewestEvents) {
    const std::uintmax_t cap = 4096;
    FileAnalytics analytics(folder / "analytics.jsonl", clock, cap);
    int trims = 0;
    std::uintmax_t previous = 0;
    for (int i = 0; i < 500; ++i) {
        analytics.customEvent("Button", {{"n", std::to_string(i)}});
        const std::uintmax_t size = fs::file_size(analytics.file());
        ASSERT_LE(size, cap);
        // Appending can only make the file grow, so a smaller size than last time means old events
        // were cut away.
        if (size < previous) {
            ++trims;
            EXPECT_LE(size, cap / 2);
            // A line here is about 70 bytes, and cutting at whole lines can fall short of half by
            // part of a line; 200 leaves room for that.
            EXPECT_GT(size, cap / 2 - 200);  // about half is kept, not much less
        }
        previous = size;
    }
    // 500 events make roughly 35 kB, and each trim frees about 2 kB, so around 15 trims are
    // expected.
    EXPECT_GT(trims, 5);
    // Whole lines only, the newest last, none missing in between.
    const auto lines = linesOf(analytics.file());
    ASSERT_FALSE(lines.empty());
    const std::string prefix = R"({"time":"2026-12-29 10:00:00.000","event":"Button","data":{"n":")";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = 500 - static_cast<int>(lines.size()) + static_cast<int>(i);
        EXPECT_EQ(lines[i], prefix + std::to_string(number) + "\"}}");
    }
}

TEST_F(FileAnalyticsTest, AnUnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    // With a regular file in the place of the parent directory, opening fails even for a user whom
    // permission bits would not stop.
    std::ofstream(folder / "plain-file") << "x";
    FileAnalytics analytics(folder / "plain-file" / "analytics.jsonl", clock);
    int errors = 0;
    const auto subscription = LogHook::subscribe([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) ++errors;
    });
    // Three events fail but one error is expected, so a lasting fault does not fill the log.
    for (int i = 0; i < 3; ++i) analytics.customEvent("Button", {{"GUI", "Play"}});
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace zarn
