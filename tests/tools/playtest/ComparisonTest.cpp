/*
 * Checks how a script's expected value is compared with an actual one, and how numbers are printed
 * and read. A Comparison is built from an operator and a token, refuses pairs that make no sense
 * at that point, and is later asked whether it holds for a Value. Both sides decide how they are
 * compared: a quoted token forces text, while a text value that reads as a number can be compared
 * as one.
 */
#include <gtest/gtest.h>

#include "Comparison.h"
#include "ScriptError.h"
#include "Value.h"

namespace zarn::playtest {
namespace {

// The flag says whether the token was quoted in the script; the text is stored without its quotes.
Token word(std::string text) { return {std::move(text), false}; }
Token quoted(std::string text) { return {std::move(text), true}; }

TEST(Comparison, ComparesNumbersAsNumbersAndTheRestAsText) {
    // Equality has a tolerance that grows with the values. 1000000 and 1000000.05 differ by 0.05
    // where about 100 is allowed, while 3.2 and 3.21 differ by 0.01 where about 0.0003 is. The
    // orderings share it, so 2 is not less than 2.00001.
    struct Case {
        Value actual;
        const char* op;
        Token expected;
        bool holds;
    } cases[] = {
        {Value::number(3.2000000476837), "==", word("3.2"), true},  // a float position
        {Value::number(3.2), "==", word("3.21"), false},
        {Value::number(1000000.0), "==", word("1000000.05"), true},  // within 1e-4 of the larger
        {Value::number(2), "!=", word("2.0"), false},
        {Value::number(2), "<", word("2.00001"), false},  // equal is not less
        {Value::number(2), "<=", word("2.00001"), true},
        {Value::number(1.5), "<", word("2"), true},
        {Value::number(-1), ">", word("-2"), true},
        {Value::number(3), ">=", word("3"), true},
        {Value::number(3), ">", word("3"), false},
        {Value::text("12"), "==", word("12.0"), true},     // a text that reads as a number
        {Value::text("12"), "==", quoted("12.0"), false},  // a quoted value is text
        {Value::text("Menu"), "==", word("Menu"), true},
        {Value::text("Menu"), "==", word("menu"), false},
        {Value::text("Menu"), "!=", word("Shop"), true},
        {Value::text("Play again"), "==", quoted("Play again"), true},
        {Value::text("Meat: 12"), "has", quoted("Meat"), true},
        {Value::text("Meat: 12"), "has", word("12"), true},
        {Value::text("Meat: 12"), "has", word("13"), false},
        {Value::number(0.25), "has", word("25"), true},  // has looks at the printed text
        {Value::boolean(true), "==", word("true"), true},
        {Value::boolean(false), "!=", word("true"), true},
        {Value::text("many"), ">", word("3"), false},  // an ordering of a non-number never holds
        {Value::text(""), "==", quoted(""), true},
    };
    for (const Case& c : cases) {
        Comparison test(c.op, c.expected);
        EXPECT_EQ(test.holds(c.actual), c.holds) << c.actual.str() << " " << test.text();
    }
}

// The script's side of an ordering is known when the comparison is built, so a token that is no
// number throws there. The actual side is known only later, and if it is no number the ordering
// just doesn't hold.
TEST(Comparison, RefusesUnknownOperatorsAndOrderingsOfWords) {
    EXPECT_THROW(Comparison("=", word("3")), ScriptError);
    EXPECT_THROW(Comparison("contains", word("3")), ScriptError);
    EXPECT_THROW(Comparison(">", word("lots")), ScriptError);
    EXPECT_THROW(Comparison("<=", quoted("3")), ScriptError);
    EXPECT_EQ(Comparison("has", quoted("a b")).text(), "has \"a b\"");
}

TEST(Value, PrintsNumbersShortAndReadsScriptNumbers) {
    struct Case {
        double n;
        // At most four decimals are kept and trailing zeros are dropped, so 0.99999 rounds up to 1
        // and a tiny negative number loses its sign.
        const char* printed;
    } printed[] = {{3.25, "3.25"},   {2.0, "2"},       {-0.00001, "0"},          {1.0 / 3.0, "0.3333"},
                   {-12.5, "-12.5"}, {1e6, "1000000"}, {3.2000000476837, "3.2"}, {0.99999, "1"}};
    for (const Case& c : printed) EXPECT_EQ(formatNumber(c.n), c.printed) << c.n;
    EXPECT_EQ(Value::boolean(true).str(), "true");

    // The whole text must be a number, so 3x is refused. The words inf and nan are refused as
    // well, although the C library's strtod would accept them.
    struct Read {
        const char* text;
        std::optional<double> n;
    } reads[] = {{"12", 12},          {"-0.5", -0.5},        {".5", 0.5},           {"-.5", -0.5},
                 {"+3", 3},           {"1e3", 1000},         {"3x", std::nullopt},  {"", std::nullopt},
                 {"-", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1 2", std::nullopt}};
    for (const Read& r : reads) EXPECT_EQ(parseNumber(r.text), r.n) << r.text;
}

}  // namespace
}  // namespace zarn::playtest
