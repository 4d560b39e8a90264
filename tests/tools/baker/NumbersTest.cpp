/*
 * Pins how text becomes a list of doubles of an exactly given length, and how a double becomes the
 * shortest decimal within a given number of places.
 */
#include <gtest/gtest.h>

#include "Numbers.h"

namespace zarn::baker {
namespace {

TEST(Numbers, ReadsSvgNumberLists) {
    EXPECT_EQ(parseNumbers("0 0 1200 800", 4), (std::vector<double>{0, 0, 1200, 800}));
    EXPECT_EQ(parseNumbers(" -1.5,+2e1\t3 ", 3), (std::vector<double>{-1.5, 20, 3}));
    EXPECT_FALSE(parseNumbers("1 2 3", 4));
    EXPECT_FALSE(parseNumbers("1 2 3 4 5", 4));
    EXPECT_FALSE(parseNumbers("1 2px", 2));
    EXPECT_FALSE(parseNumbers("1 nan", 2));
    EXPECT_FALSE(parseNumbers("", 1));
}

TEST(Numbers, WritesShortDecimals) {
    EXPECT_EQ(formatDecimal(0.30000001, 4), "0.3");
    // Rounding to four places leaves a negative zero here, which must print without its sign.
    EXPECT_EQ(formatDecimal(-0.00001, 4), "0");
    EXPECT_EQ(formatDecimal(-0.1, 4), "-0.1");
    EXPECT_EQ(formatDecimal(12, 4), "12");
    EXPECT_EQ(formatDecimal(0.12345, 4), "0.1235");
    EXPECT_EQ(formatDecimal(150, 0), "150");
}

}  // namespace
}  // namespace zarn::baker
