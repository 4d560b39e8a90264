#pragma once

namespace zarn::playtest {

class CommandTable;

/// `bot casual|expert|off`: the bot plays while time passes.
void addBotCommands(CommandTable& table);

}  // namespace zarn::playtest
