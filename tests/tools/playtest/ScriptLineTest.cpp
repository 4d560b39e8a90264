/*
 * Checks how script text becomes lines of tokens: splitting, quoting, comments, line numbers and
 * errors. parseLine is tried on single lines, parseScript on whole scripts, where it has to count
 * the lines it drops.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptError.h"
#include "ScriptLine.h"

namespace zarn::playtest {
namespace {

// The angle brackets put the quoted flag into the compared text, so an empty quoted word shows as
// <> and differs from no token at all.
std::vector<std::string> words(const ScriptLine& line) {
    std::vector<std::string> out;
    for (auto& t : line.tokens) out.push_back(t.quoted ? "<" + t.text + ">" : t.text);
    return out;
}

TEST(ScriptLine, SplitsWordsQuotesAndComments) {
    struct Case {
        std::string text;
        std::vector<std::string> tokens;  // quoted ones in <>
    } cases[] = {
        {"wait 2", {"wait", "2"}},
        {"  tap\tGUI/Play  ", {"tap", "GUI/Play"}},
        {"# only a comment", {}},
        {"wait 1 # then look", {"wait", "1"}},
        {"wait 1#tight", {"wait", "1"}},
        {R"(expect text Title == "Play again")", {"expect", "text", "Title", "==", "<Play again>"}},
        {R"(tap "Main Camera")", {"tap", "<Main Camera>"}},
        {R"(expect text T has "a # is no comment")", {"expect", "text", "T", "has", "<a # is no comment>"}},
        {R"(expect text T == "say \"hi\" \\ ok")", {"expect", "text", "T", "==", R"(<say "hi" \ ok>)"}},
        {R"(expect text T == "")", {"expect", "text", "T", "==", "<>"}},
        {R"(print text it's)", {"print", "text", "it's"}},
    };
    for (const Case& c : cases) EXPECT_EQ(words(parseLine(c.text, 1)), c.tokens) << c.text;
}

TEST(ScriptLine, TextGivesTheLineBackAsWritten) {
    const std::string text = R"(expect text T == "say \"hi\"")";
    EXPECT_EQ(parseLine(text, 1).text(), text);
    // Token 4 is the quoted one. Parsing the text again shows that the escapes survive the way
    // there and back.
    EXPECT_EQ(parseLine(parseLine(text, 1).text(), 1).tokens[4].text, R"(say "hi")");
}

TEST(ScriptLine, BadQuotesAreScriptErrors) {
    // Left open, followed by a letter without a space, and ended by an escaped quote, which does
    // not close it.
    for (const char* text : {R"(tap "Main Camera)", R"(tap "A"B)", R"(tap "A\")"})
        EXPECT_THROW(parseLine(text, 1), ScriptError) << text;
}

TEST(ScriptLine, ScriptKeepsLineNumbersAndDropsEmptyLines) {
    std::istringstream in("# header\n\nstart\n   \nwait 1 # a while\r\nstats\n");
    auto lines = parseScript(in);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[1].number, 5);
    EXPECT_EQ(words(lines[1]), (std::vector<std::string>{"wait", "1"}));
    EXPECT_EQ(lines[2].number, 6);
}

TEST(ScriptLine, ErrorInAScriptNamesItsLine) {
    std::istringstream in("start\nwait 1\nexpect text A == \"open\n");
    try {
        parseScript(in);
        FAIL() << "an unclosed quote was accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, 3);
    }
}

}  // namespace
}  // namespace zarn::playtest
