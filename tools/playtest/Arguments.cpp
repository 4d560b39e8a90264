/*
 * Moves a cursor over a borrowed script line: the readers advance it through token(), which checks
 * for the end first, and end() then rejects leftovers.
 */
#include "Arguments.h"

#include "ScriptError.h"
#include "Value.h"

namespace zarn::playtest {

const Token& Arguments::token(std::string_view what) {
    if (done()) throw ScriptError("missing " + std::string(what));
    return line_.tokens[next_++];
}

double Arguments::number(std::string_view what) {
    const Token& t = token(what);
    // A quoted token is refused even if it spells a number.
    auto n = t.quoted ? std::nullopt : parseNumber(t.text);
    if (!n) throw ScriptError(std::string(what) + " must be a number, not '" + t.text + "'");
    return *n;
}

std::optional<double> Arguments::optionalNumber(std::string_view what) {
    if (done()) return std::nullopt;
    return number(what);
}

void Arguments::end() const {
    if (!done()) throw ScriptError("unexpected '" + line_.tokens[next_].text + "'");
}

const Token* Arguments::peek(size_t ahead) const {
    return next_ + ahead < line_.tokens.size() ? &line_.tokens[next_ + ahead] : nullptr;
}

std::string Arguments::textSince(size_t begin) const {
    ScriptLine part;
    // The second bound matters because skip() moves next_ unchecked, possibly past the last token.
    for (size_t i = begin; i < next_ && i < line_.tokens.size(); ++i) part.tokens.push_back(line_.tokens[i]);
    return part.text();
}

}  // namespace zarn::playtest
