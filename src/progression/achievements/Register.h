#pragma once

namespace zarn {

/// Registers the components of the achievement table, its rows and the scores scene by name.
void registerProgressionAchievementsComponents();

}  // namespace zarn
