/*
 * Checks calendar arithmetic on local date-times and the two clocks built on it. The virtual clock
 * starts at a given moment and moves by the seconds passed to advance(), so its results are
 * compared exactly. The system clock is compared with the C library's local time inside a
 * tolerance, since real time passes between the two readings.
 */
#include "platform/system/SystemClock.h"
#include "platform/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace zarn {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;

TEST(LocalDateTime, CalendarFieldsAndCarrying) {
    const LocalDateTime leapDay = LocalDateTime::fromFields(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(leapDay.toString(), "2024-02-29 13:05:09.250");
    // 31 days of January plus 29 of February make 60.
    EXPECT_EQ(leapDay.dayOfYear(), 60);
    EXPECT_EQ(leapDay.weekday(), 4);  // a Thursday

    const LocalDateTime lastMoment = LocalDateTime::fromFields(2023, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(lastMoment.dayOfYear(), 365);
    const LocalDateTime newYear = lastMoment + milliseconds(1);
    EXPECT_EQ(newYear.toString(), "2024-01-01 00:00:00.000");
    EXPECT_EQ(newYear.dayOfYear(), 1);
    EXPECT_EQ(LocalDateTime::fromFields(2024, 12, 31).dayOfYear(), 366);

    // Fields outside their range carry into the next larger one instead of being refused,
    // downwards too: month 0 of 2024 is December 2023.
    EXPECT_EQ(LocalDateTime::fromFields(2024, 13, 1), LocalDateTime::fromFields(2025, 1, 1));
    EXPECT_EQ(LocalDateTime::fromFields(2024, 0, 1), LocalDateTime::fromFields(2023, 12, 1));
    EXPECT_EQ(LocalDateTime::fromFields(2024, 1, 32), LocalDateTime::fromFields(2024, 2, 1));
    EXPECT_EQ(LocalDateTime::fromFields(2024, 3, 1, 24), LocalDateTime::fromFields(2024, 3, 2));

    const LocalDateTime later = leapDay + minutes(5);
    EXPECT_EQ(later - leapDay, minutes(5));
    EXPECT_LT(leapDay, later);
    EXPECT_LT(LocalDateTime::earliest(), LocalDateTime());
    EXPECT_EQ(LocalDateTime::earliest().year(), 1);
}

TEST(VirtualClock, MovesOnlyWhenToldAndDoesNotDrift) {
    const LocalDateTime start = LocalDateTime::fromFields(2026, 12, 31, 23, 59, 0);
    VirtualClock clock(start);
    EXPECT_EQ(clock.now(), start);
    EXPECT_EQ(clock.realSeconds(), 0.0);
    // A sixtieth of a second is 16.67 ms. Cutting each step to 16 ms would reach only 57.6 s after
    // 3600 frames and miss midnight, so the fraction has to survive from one call to the next.
    for (int frame = 0; frame < 3600; ++frame) clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.now(), LocalDateTime::fromFields(2027, 1, 1, 0, 0, 0));
    EXPECT_NEAR(clock.realSeconds(), 60.0, 1e-9);
    // A negative step leaves the time where it was.
    clock.advance(-5);
    EXPECT_EQ(clock.now(), LocalDateTime::fromFields(2027, 1, 1));
}

TEST(SystemClock, ReadsTheLocalTimeAndCountsRealTime) {
    SystemClock clock;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    const LocalDateTime expected = LocalDateTime::fromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                             local.tm_hour, local.tm_min, local.tm_sec);
    const auto difference = clock.now() - expected;
    // The expected value has no milliseconds, so a correct clock may already be up to 999 ms ahead
    // of it; the rest of the window allows for a slow run.
    EXPECT_GE(difference, milliseconds(-1000));
    EXPECT_LE(difference, milliseconds(2000));

    const double first = clock.realSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(clock.realSeconds(), first);
}

}  // namespace
}  // namespace zarn
