#pragma once

#include "CommandTable.h"

namespace zarn::playtest {

/// `mission ID MEMBER`: a member of the player's mission with that id, as its record saves it
/// (`expect mission 1 MissionState == finished`). Fails while the game has no mission tracker or no such mission.
void addMissionCommands(CommandTable& table);

}  // namespace zarn::playtest
