#pragma once

#include <array>

namespace zarn {

/// The cave's five abilities and what their next level costs in meat, known before any cave is loaded: the main
/// menu marks the cave buttons when an upgrade is affordable. The cave sells by these tables.
struct CaveAbilities {
    /// In catalogue order; the same index selects the ability's saved level.
    static constexpr std::array<const char*, 5> abilitiesListName{"Meat Magnet", "Score Booster", "Extra Power",
                                                                  "Fearless Killer", "Unbeatable Sprinter"};
    /// The price of an ability's next level, indexed by its current level; 0 at the top level 8, which has none.
    static constexpr std::array<int, 9> abilitiesListLevelCost{300, 800, 1900, 6000, 12000, 20000, 35000, 70000, 0};
};

}  // namespace zarn
