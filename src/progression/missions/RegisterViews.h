#pragma once

namespace zarn {

/// Registers the mission views: the rows, the panel, the run's banner and the reward row.
void registerMissionViewComponents();

}  // namespace zarn
