#pragma once

#include <vector>

#include "core/state/GameLevel.h"

namespace zarn {

/// The level table, saved under the key "GameLevels": one entry per story level in level order, entry index =
/// level number - 1. Its first content comes with the game manager's template, and a stored table replaces it
/// as a whole, limits included.
struct GameLevels {
    std::vector<GameLevel> gameLevelsArray;

    /// Mends a stored table against the template's: a table of another length keeps its entries for the
    /// template's levels and takes the missing ones from the template; numbers that are not finite become the
    /// template's (best time and score: none). Each is logged as a warning. A template without levels takes
    /// the stored table as it is.
    void repair(const std::vector<GameLevel>& templateLevels);

    static void describe(RecordSchema<GameLevels>& s);
};

}  // namespace zarn
