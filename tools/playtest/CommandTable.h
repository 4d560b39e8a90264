#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "ScriptLine.h"
#include "Value.h"

namespace zarn::playtest {

class Playtest;

/// What a command does once its line has been read: it drives the game through the driver.
using Step = std::function<void(Playtest&)>;
/// Reads a command's arguments (throwing ScriptError when they are wrong) and gives what it will do. Every
/// line is read before the first runs, so a bad script fails before the game starts.
using CommandReader = std::function<Step(Arguments&)>;

/// A query's answer, asked of the running game.
using Query = std::function<Value(Playtest&)>;
using QueryReader = std::function<Query(Arguments&)>;

/// A query as read from a line, with its words for messages ("x Hero").
struct ReadQuery {
    std::string text;
    Query ask;
};

/// The commands and queries a script may use, by their leading words. A key is one word ("wait") or two
/// ("start level"); a line takes the longest key it begins with, so "start level 3" and "start Menu" can both be
/// commands. Each floor of the game adds its own at start-up.
class CommandTable {
public:
    /// Adding a key again replaces the earlier entry.
    void addCommand(std::string key, CommandReader read);
    void addQuery(std::string key, QueryReader read);

    /// The step of a line; ScriptError when it is unknown or its arguments are wrong.
    Step read(const ScriptLine& line) const;
    /// A query starting at the next argument, for commands that take one (print, expect, until).
    ReadQuery readQuery(Arguments& args) const;

private:
    template <class Reader>
    static const Reader* match(const std::map<std::string, Reader, std::less<>>& table, Arguments& args);

    std::map<std::string, CommandReader, std::less<>> commands_;
    std::map<std::string, QueryReader, std::less<>> queries_;
};

}  // namespace zarn::playtest
