#pragma once

namespace zarn::playtest {

class CommandTable;

/// `monkey SECONDS`.
void addMonkeyCommands(CommandTable& table);

}  // namespace zarn::playtest
