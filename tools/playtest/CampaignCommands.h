/*
 * Adds the `campaign` script command to the table it is given.
 */
#pragma once

namespace zarn::playtest {

class CommandTable;

void addCampaignCommands(CommandTable& table);

}  // namespace zarn::playtest
