#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::playtest {

/// One word of a script line. A quoted text ("Play again") is one token, quotes taken off.
struct Token {
    std::string text;
    bool quoted = false;
};

/// One command of a script: its line number (from 1) and its tokens, comment removed.
struct ScriptLine {
    int number = 0;
    std::vector<Token> tokens;

    /// The tokens as the script wrote them, for messages.
    std::string text() const;
};

/// Splits script text into lines of tokens. `#` starts a comment (outside quotes); blank lines are dropped.
/// Inside quotes `\"` is a quote and `\\` a backslash. An unclosed quote throws ScriptError naming the line.
std::vector<ScriptLine> parseScript(std::istream& in);
/// Splits one line (for tests); `number` is used in errors only.
ScriptLine parseLine(std::string_view text, int number);

}  // namespace zarn::playtest
