#pragma once

namespace zarn::playtest {

class CommandTable;

/// The commands and queries of the game's saved state: `given hero`, `given settings`, `given completed` and
/// `given familiar` before the start, and the queries `hero MEMBER`, `settings MEMBER` and `level N MEMBER`. Members
/// are named as the saved records name them, and given and shown in their saved text form.
void addCoreCommands(CommandTable& table);

}  // namespace zarn::playtest
