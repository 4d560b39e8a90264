/*
 * Turns script lines into steps and queries: the leading words pick a reader, which parses the
 * remaining arguments and returns a function to be called later with the running game. Commands
 * and queries have separate maps but share one lookup, which moves the arguments past the key it
 * found.
 */
#include "CommandTable.h"

#include "ScriptError.h"

namespace zarn::playtest {

void CommandTable::addCommand(std::string key, CommandReader read) { commands_[std::move(key)] = std::move(read); }

void CommandTable::addQuery(std::string key, QueryReader read) { queries_[std::move(key)] = std::move(read); }

template <class Reader>
const Reader* CommandTable::match(const std::map<std::string, Reader, std::less<>>& table, Arguments& args) {
    const Token* first = args.peek();
    // A quoted word is never taken as part of a key.
    if (!first || first->quoted) return nullptr;
    if (const Token* second = args.peek(1); second && !second->quoted) {
        if (auto it = table.find(first->text + " " + second->text); it != table.end()) {
            args.skip(2);
            return &it->second;
        }
    }
    if (auto it = table.find(first->text); it != table.end()) {
        args.skip(1);
        return &it->second;
    }
    return nullptr;
}

Step CommandTable::read(const ScriptLine& line) const {
    Arguments args(line, 0);
    try {
        const CommandReader* reader = match(commands_, args);
        if (!reader) throw ScriptError("unknown command '" + line.tokens.at(0).text + "'");
        Step step = (*reader)(args);
        args.end();
        return step;
    } catch (const ScriptError& e) {
        // Readers throw without knowing their line, so its number is added here.
        throw ScriptError(e.what(), line.number);
    }
}

ReadQuery CommandTable::readQuery(Arguments& args) const {
    // Noted before the key is skipped, so that the text kept for messages includes it.
    const size_t begin = args.position();
    const Token* first = args.peek();
    if (!first) throw ScriptError("missing QUERY");
    const QueryReader* reader = match(queries_, args);
    if (!reader) throw ScriptError("unknown query '" + first->text + "'");
    Query ask = (*reader)(args);
    return {args.textSince(begin), std::move(ask)};
}

}  // namespace zarn::playtest
