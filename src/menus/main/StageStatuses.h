#pragma once

#include "platform/scene/EnumNames.h"

namespace zarn {

/// How far the player has come in a stage (chapter) of the main menu's stage tiles.
enum class StageStatuses { Locked = 0, Unlocked = 1, Completed = 2 };

template <>
inline const EnumNames<StageStatuses> enumNames<StageStatuses>{
    {"Locked", StageStatuses::Locked}, {"Unlocked", StageStatuses::Unlocked}, {"Completed", StageStatuses::Completed}};

}  // namespace zarn
