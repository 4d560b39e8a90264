#pragma once

#include "menus/main/StageStatuses.h"

namespace zarn {

/// One stage tile's record, made by the stage tiles' widget each time the main menu opens and read by the menu
/// controller to tell an open stage from a locked one. Only the status is filled in.
struct GameStage {
    StageStatuses StageStatus = StageStatuses::Locked;
    int StageNumber = 0;
    int completedLevel = 0;
};

}  // namespace zarn
