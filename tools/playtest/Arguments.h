#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ScriptLine.h"

namespace zarn::playtest {

/// The words of a script line after its command, read one by one. Each reader names what it expects, so that a
/// missing or malformed argument is a ScriptError saying which.
class Arguments {
public:
    Arguments(const ScriptLine& line, size_t first) : line_(line), next_(first) {}

    bool done() const { return next_ >= line_.tokens.size(); }
    /// The next token; ScriptError "missing WHAT" when there is none.
    const Token& token(std::string_view what);
    std::string word(std::string_view what) { return token(what).text; }
    double number(std::string_view what);
    /// A number when one is left; nullopt at the end.
    std::optional<double> optionalNumber(std::string_view what);
    /// Throws ScriptError when words are left over.
    void end() const;

    /// The token `ahead` places on without reading it; null past the end.
    const Token* peek(size_t ahead = 0) const;
    void skip(size_t count) { next_ += count; }
    size_t position() const { return next_; }
    /// The tokens from `begin` up to what has been read, as the script wrote them.
    std::string textSince(size_t begin) const;

private:
    const ScriptLine& line_;
    size_t next_;
};

}  // namespace zarn::playtest
