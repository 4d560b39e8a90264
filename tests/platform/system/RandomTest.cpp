/*
 * Exercises a seeded generator through integer ranges, float ranges and the plain unit value.
 * Repeatability is checked by running two generators side by side and by pinned numbers. Integer
 * ranges must leave out their upper bound, while float ranges must be able to return both ends.
 */
#include "platform/system/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace zarn {
namespace {

TEST(Random, TheSameSeedGivesTheSameDrawsEverywhere) {
    Random a(12345);
    Random b(12345);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.range(-3.0f, 8.0f));
        ASSERT_EQ(first.back(), b.range(-3.0f, 8.0f));
        // Mixing integer and float draws also checks that both kinds advance the two generators in
        // step.
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    }
    a.reseed(12345);
    EXPECT_EQ(a.range(-3.0f, 8.0f), first.front());

    // The mapping from the twister's output is ours, so these hold on every machine and library.
    Random pinned(1);
    std::vector<int> ints;
    // Order matters here: value() below is the seventh draw, so adding or removing one changes its
    // expected number.
    for (int i = 0; i < 6; ++i) ints.push_back(pinned.range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{45, 39, 24, 68, 63, 13}));
    EXPECT_FLOAT_EQ(pinned.value(), 0.397132754f);
}

TEST(Random, WholeNumbersNeverReachTheUpperBound) {
    Random random(7);
    std::map<int, int> seen;
    // 20000 draws over 3, 4, 5 and 6 average 5000 each.
    for (int i = 0; i < 20000; ++i) ++seen[random.range(3, 7)];
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 3);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 5000, 400) << value;

    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, overflows an int.
        const int wide = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangesIncludeBothEnds) {
    // Seeds whose first draw is the very top and the very bottom of the range (found by search).
    Random top(72572132);
    EXPECT_EQ(top.range(2.0f, 5.0f), 5.0f);
    Random bottom(21928221);
    EXPECT_EQ(bottom.range(2.0f, 5.0f), 2.0f);
    // Same seed as `top`: the highest draw lands on the second argument, even when that is the
    // smaller one.
    Random reversed(72572132);
    EXPECT_EQ(reversed.range(5.0f, 2.0f), 2.0f);

    Random random(3);
    for (int i = 0; i < 100000; ++i) {
        const float v = random.range(0.3f, 1.0f);
        ASSERT_GE(v, 0.3f);
        ASSERT_LE(v, 1.0f);
        const float unit = random.value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

}  // namespace
}  // namespace zarn
