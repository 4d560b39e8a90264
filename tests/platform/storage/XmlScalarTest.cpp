/*
 * Checks both directions of converting XML scalar text to and from booleans, integers and
 * floating-point values, comparing parsed values and written text exactly.
 */
#include "platform/storage/XmlScalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace zarn {
namespace {

// The optional keeps a refusal apart from a parsed zero or false: "0" gives false for bool, while
// "True" gives nullopt.
template <class T>
std::optional<T> parsed(std::string_view text) {
    T value{};
    if (!parseXmlValue(text, value)) return std::nullopt;
    return value;
}

TEST(XmlScalar, AcceptsXmlSchemaFormsAndRefusesTheRest) {
    EXPECT_EQ(parsed<int>("42"), 42);
    EXPECT_EQ(parsed<int>(" +7\n"), 7);
    EXPECT_EQ(parsed<int>("-2147483648"), -2147483648LL);
    EXPECT_EQ(parsed<long long>("2147483648"), 2147483648LL);
    // 2147483648 is one above the largest 32-bit int, so it is refused here although the same
    // digits parse as long long above.
    for (const char* bad : {"", " ", "5x", "0x10", "1.0", "2147483648", "++1", "+-1", "1 2"})
        EXPECT_EQ(parsed<int>(bad), std::nullopt) << bad;

    EXPECT_EQ(parsed<bool>("true"), true);
    EXPECT_EQ(parsed<bool>("0"), false);
    EXPECT_EQ(parsed<bool>(" false "), false);
    for (const char* bad : {"True", "yes", "2", ""}) EXPECT_EQ(parsed<bool>(bad), std::nullopt) << bad;

    EXPECT_EQ(parsed<float>("0.5"), 0.5f);
    EXPECT_EQ(parsed<float>("1E+05"), 1e5f);
    EXPECT_EQ(parsed<float>(".5"), 0.5f);
    EXPECT_EQ(parsed<float>("+30"), 30.0f);
    EXPECT_EQ(parsed<double>("-INF"), -HUGE_VAL);
    // 1e50 is well formed but exceeds the float range of about 3.4e38, so overflow counts as a
    // refusal, not as infinity.
    for (const char* bad : {"", "abc", "0x1p3", "1e50", "nan(1)", "1,5", "1.5f", "--1"})
        EXPECT_EQ(parsed<float>(bad), std::nullopt) << bad;
}

TEST(XmlScalar, WritesTheShortestExactForm) {
    EXPECT_EQ(formatXmlValue(0.5f), "0.5");
    EXPECT_EQ(formatXmlValue(30.0f), "30");
    // The digits must suit the argument's own type: 0.1f widened to double first would come out as
    // 0.10000000149011612.
    EXPECT_EQ(formatXmlValue(0.1f), "0.1");
    EXPECT_EQ(formatXmlValue(0.1), "0.1");
    EXPECT_EQ(formatXmlValue(-0.0f), "-0");
    EXPECT_EQ(formatXmlValue(true), "true");
    EXPECT_EQ(formatXmlValue(-5LL), "-5");
}

}  // namespace
}  // namespace zarn
