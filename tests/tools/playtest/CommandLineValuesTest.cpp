/*
 * Pins how three command-line values are read: a window size, a start date and an adverts mode.
 * Each parser gives nullopt for text that doesn't match its form exactly, with no trimming, case
 * folding or best guess.
 */
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace zarn {
namespace {

TEST(CommandLineValues, WindowSizes) {
    EXPECT_EQ(parseWindowSize("1280x720"), glm::ivec2(1280, 720));
    EXPECT_EQ(parseWindowSize("1x1"), glm::ivec2(1, 1));
    for (const char* bad :
         {"1280", "1280x", "x720", "0x720", "1280x-720", "1280X720", "12.5x7", "1280x720x3", " 1280x720", "99999x720"})
        EXPECT_EQ(parseWindowSize(bad), std::nullopt) << bad;
}

TEST(CommandLineValues, StartDates) {
    auto date = parseStartDate("2025-03-01T18:30:05");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->toString(), "2025-03-01 18:30:05.000");
    // 2024 is a leap year, so this day exists, while 29 February 2023 and 31 April are refused
    // below: the day is checked against its month and year, not just against 31.
    EXPECT_TRUE(parseStartDate("2024-02-29T00:00:00"));
    for (const char* bad : {"2025-03-01", "2025-03-01 18:30:05", "2025-13-01T00:00:00", "2025-04-31T00:00:00",
                            "2023-02-29T00:00:00", "2025-03-01T24:00:00", "2025-03-01T18:60:00", "25-03-01T18:30:05",
                            "2025-03-01T18:30:05Z", "2025-3-1T18:30:05"})
        EXPECT_EQ(parseStartDate(bad), std::nullopt) << bad;
}

TEST(CommandLineValues, AdvertsModes) {
    EXPECT_EQ(advertsModeByName("rewarded"), AdvertsMode::Rewarded);
    EXPECT_EQ(advertsModeByName("all"), AdvertsMode::All);
    EXPECT_EQ(advertsModeByName("none"), AdvertsMode::None);
    EXPECT_EQ(advertsModeByName("None"), std::nullopt);
}

}  // namespace
}  // namespace zarn
