#pragma once

namespace zarn::playtest {

class CommandTable;

/// The commands and queries that know nothing of this game's rules: starting scenes, time, the pointer and
/// keys, looking at objects. The game's floors add their own beside these.
void addGenericCommands(CommandTable& table);
void addGenericQueries(CommandTable& table);

}  // namespace zarn::playtest
