/*
 * Bakes faulty sheets and checks that each is refused with a BakeError that tells where and why.
 * Each row of the table at the end names a sheet, the start of the message and a part of its text;
 * the parameterised test runs once per row, under a name made from the sheet's.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BakeError.h"
#include "BakedOutput.h"
#include "Baker.h"

namespace zarn::baker::test {
namespace {

// The place has no line number when the whole sheet is at fault, as in too-big.svg, whose 4875264
// pixels exceed the 2048 * 2048 = 4194304 of one atlas.
struct ErrorCase {
    const char* sheet;
    const char* where;  ///< What the message starts with after the folder: file and line.
    const char* says;   ///< A part of the message.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. It makes failures show the sheet's name instead of the struct's raw bytes.
void PrintTo(const ErrorCase& error, std::ostream* out) { *out << error.sheet; }

class Errors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, NameFileAndLine) {
    const ErrorCase& error = GetParam();
    const std::filesystem::path sheet = fixture(std::string("errors/") + error.sheet);
    std::ostringstream warnings;
    try {
        bakeSheet(sheet, "Test/Sheet", scratchFolder(), warnings);
        // Reached only when nothing was thrown; without it a sheet that bakes would pass the test.
        FAIL() << "baked without an error";
    } catch (const BakeError& thrown) {
        const std::string message = thrown.what();
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // message begins with the sheet's folder, file and line.
        EXPECT_EQ(message.rfind((sheet.parent_path() / error.where).string(), 0), 0u) << message;
        EXPECT_NE(message.find(error.says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Baker, Errors,
    ::testing::Values(ErrorCase{"nested.svg", "nested.svg:4:", "\"inner\" is nested in the sprite \"outer\" (line 2)"},
                      ErrorCase{"outside.svg", "outside.svg:3:", "\"spills\" reaches outside the viewBox"},
                      ErrorCase{"glow-outside.svg", "glow-outside.svg:3:",
                                "\"lamp\" paints outside the viewBox: a filter reaches beyond its shapes"},
                      ErrorCase{"text.svg", "text.svg:4:", "<text> is not allowed"},
                      ErrorCase{"unknown-parent.svg", "unknown-parent.svg:4:",
                                "data-parent=\"frog.head\" names no piece of the rig \"Frog\""},
                      ErrorCase{"parent-in-other-rig.svg", "parent-in-other-rig.svg:6:",
                                "data-parent=\"frog.body\" names no piece of the rig \"Toad\""},
                      ErrorCase{"parent-cycle.svg", "parent-cycle.svg:3:", "runs in a circle"},
                      ErrorCase{"bad-number.svg", "bad-number.svg:3:", "data-pivot=\"5 five\" must hold 2 numbers"},
                      ErrorCase{"too-big-sprite.svg", "too-big-sprite.svg:3:", "\"banner\" is 2200 x 20 pixels"},
                      ErrorCase{"too-big.svg", "too-big.svg:",
                                "\"Test/Sheet\" does not fit in one 2048 x 2048 atlas: its 4 sprites need 4875264 "
                                "pixels"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) {
        // GoogleTest takes only letters, digits and underscores here, and the names must differ:
        // "glow-outside.svg" loses its ending and becomes "glow_outside".
        std::string name = info.param.sheet;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace zarn::baker::test
