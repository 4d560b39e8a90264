#pragma once

namespace zarn::playtest {

class CommandTable;

/// Fills the driver's table with every command and query it knows: the generic ones, then each floor's of the
/// game. A floor that adds commands gets one line here.
void addAllCommands(CommandTable& table);

}  // namespace zarn::playtest
