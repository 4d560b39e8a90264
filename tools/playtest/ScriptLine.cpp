/*
 * Turns script text into lines of tokens, and a line of tokens back into text. parseScript reads
 * the stream a line at a time, passes each to parseLine and keeps those that yield a token. It
 * returns only at the end of the stream, so bad quoting on the last line throws before the caller
 * gets any command.
 */
#include "ScriptLine.h"

#include "ScriptError.h"

namespace zarn::playtest {

namespace {
// std::getline strips only the newline, so without '\r' here a file with CRLF endings would leave
// one stuck to its last word.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

std::string ScriptLine::text() const {
    std::string all;
    for (const Token& t : tokens) {
        if (!all.empty()) all += ' ';
        if (!t.quoted) {
            all += t.text;
            continue;
        }
        all += '"';
        for (char c : t.text) {
            // Escapes the same two characters parseLine unescapes, so the text parses back to the
            // same token.
            if (c == '"' || c == '\\') all += '\\';
            all += c;
        }
        all += '"';
    }
    return all;
}

ScriptLine parseLine(std::string_view text, int number) {
    ScriptLine line;
    line.number = number;
    size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '#') break;
        Token token;
        if (text[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Any other backslash stays as written: \n gives a backslash and an n.
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
                token.text += c;
            }
            if (!closed) throw ScriptError("a quoted text is not closed");
            if (i < text.size() && !isSpace(text[i]) && text[i] != '#')
                throw ScriptError("a quoted text must be followed by a space");
        } else {
            // A word ends at a space or a comment; a quote inside a word is part of it.
            while (i < text.size() && !isSpace(text[i]) && text[i] != '#') token.text += text[i++];
        }
        line.tokens.push_back(std::move(token));
    }
    return line;
}

std::vector<ScriptLine> parseScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        ScriptLine line;
        try {
            line = parseLine(text, number);
        } catch (const ScriptError& e) {
            // parseLine throws without a line, so its number is added here.
            throw ScriptError(e.what(), number);
        }
        if (!line.tokens.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace zarn::playtest
