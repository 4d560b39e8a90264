#pragma once

namespace zarn::playtest {

class CommandTable;

/// `start level N` and `start endless`: a fresh run, as the menu starts one.
void addRunCommands(CommandTable& table);

}  // namespace zarn::playtest
