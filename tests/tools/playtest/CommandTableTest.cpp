/*
 * Checks how script lines find their command or query and how bad lines are reported. The fixture
 * fills a table with stub commands; read parses a line and hands it to the table, whose matching
 * handler takes its arguments one by one, and words left over are an error. The last test
 * registers the real generic commands instead and only reads lines, without running a step.
 */
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "GenericCommands.h"
#include "ScriptError.h"

namespace zarn::playtest {
namespace {

/// A table whose commands write what they read into `heard` instead of driving a game.
class CommandTableTest : public ::testing::Test {
protected:
    // The handlers run while a line is being read, so `heard` is set without executing the empty
    // steps they return.
    void SetUp() override {
        // The scene is optional, so done() is asked first: taking a word when none is left is an
        // error that quotes the name passed in, as in "missing PATH".
        table.addCommand("start", [this](Arguments& args) -> Step {
            heard = "start " + (args.done() ? std::string("-") : args.word("SCENE"));
            return {};
        });
        // Shares its first word with the command above, so the table has to choose between a short
        // and a longer key.
        table.addCommand("start level", [this](Arguments& args) -> Step {
            heard = "level " + std::to_string(static_cast<int>(args.number("N")));
            return {};
        });
        // The query takes its words from the same arguments as the command. The stub queries
        // return an empty Query, yet the text comes back as written, quotes included, so readQuery
        // supplies it.
        table.addCommand("look", [this](Arguments& args) -> Step {
            heard = "look " + table.readQuery(args).text;
            return {};
        });
        table.addQuery("x", [](Arguments& args) -> Query {
            args.word("PATH");
            return {};
        });
        table.addQuery("hero", [](Arguments& args) -> Query {
            args.word("MEMBER");
            return {};
        });
    }
    // The 7 is an arbitrary line number, which errorOf expects to find again in the error.
    void read(const std::string& text) { table.read(parseLine(text, 7)); }
    // A line that is accepted returns a marker text, so the comparison fails with something
    // readable.
    std::string errorOf(const std::string& text) {
        try {
            read(text);
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 7) << text;
            return e.what();
        }
        return "(no error)";
    }

    CommandTable table;
    std::string heard;
};

TEST_F(CommandTableTest, LineTakesTheLongestKeyItStartsWith) {
    struct Case {
        const char* line;
        const char* heard;
    } cases[] = {
        {"start", "start -"},
        {"start Menu", "start Menu"},
        {"start level 3", "level 3"},
        {"start \"level\"", "start level"},  // a quoted word is never a key
        {"look x \"Main Camera\"", "look x \"Main Camera\""},
        {"look hero Lives", "look hero Lives"},
    };
    for (const Case& c : cases) {
        read(c.line);
        EXPECT_EQ(heard, c.heard) << c.line;
    }
}

// The longest key wins even if the shorter one would have fitted: `start level` is not a start
// with a scene called level, but a `start level` without its N.
TEST_F(CommandTableTest, BadLinesAreScriptErrorsNamingWhatIsWrong) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"jump", "unknown command 'jump'"},
        {"start level", "missing N"},
        {"start level three", "N must be a number, not 'three'"},
        {"start Menu now", "unexpected 'now'"},
        {"look", "missing QUERY"},
        {"look y Hero", "unknown query 'y'"},
        {"look x", "missing PATH"},
        {"look x Hero extra", "unexpected 'extra'"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.line), c.error) << c.line;
}

TEST(GenericCommands, CheckTheirArgumentsBeforeAnythingRuns) {
    CommandTable table;
    addGenericCommands(table);
    addGenericQueries(table);
    for (const char* good :
         {"start", "start Menu", "wait 0.5", "press 10 20", "drag 1 2", "release", "key UpArrow", "key Escape 0.25",
          "print scene", "print text \"Score Label\"", "expect timescale == 1", "expect shown tag:Hero == true",
          "until 5 scene == Menu", "expect text T has \"Go\"", "tree", "stats", "expect y GUI/Play >= -2.5"})
        EXPECT_NO_THROW(table.read(parseLine(good, 1))) << good;
    // `given completed 3` is a good line where all commands are registered, but it is refused here
    // because only the generic ones were added.
    for (const char* bad : {"wait",
                            "wait -1",
                            "wait soon",
                            "press 10",
                            "release now",
                            "key Up",
                            "key UpArrow -1",
                            "print",
                            "print nothing",
                            "expect scene",
                            "expect scene ==",
                            "expect scene ~ Menu",
                            "expect x Hero > \"3\"",
                            "expect x Hero < far",
                            "until scene == Menu",
                            "until 5",
                            "tap",
                            "expect shown tag: == true",
                            "print x GUI//Play",
                            "given completed 3",
                            "bot casual"})
        EXPECT_THROW(table.read(parseLine(bad, 1)), ScriptError) << bad;
}

}  // namespace
}  // namespace zarn::playtest
