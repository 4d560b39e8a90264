/*
 * Mends a stored level table against the template's and names its one member for the save file.
 * The length is settled first, so that the walk over the entries can pair an index with the
 * template's entry.
 */
#include "core/state/GameLevels.h"

#include <fmt/format.h>

#include "core/state/RecordRepair.h"

namespace zarn {

void GameLevels::repair(const std::vector<GameLevel>& templateLevels) {
    RecordRepair mend("GameLevels");
    if (!templateLevels.empty()) mend.length(gameLevelsArray, templateLevels, "gameLevelsArray");
    for (std::size_t i = 0; i < gameLevelsArray.size(); ++i) {
        GameLevel& level = gameLevelsArray[i];
        // With an empty template the fallback is a default level, so a limit that is not finite
        // becomes 0.
        const GameLevel fallback = i < templateLevels.size() ? templateLevels[i] : GameLevel{};
        const std::string at = fmt::format("gameLevelsArray[{}].", i);
        // An entry's place is its number: one read with another (garbled) is numbered as its place says.
        if (i < templateLevels.size())
            mend.range(level.LevelNumber, templateLevels[i].LevelNumber, templateLevels[i].LevelNumber,
                       at + "LevelNumber");
        // Best results fall back to 0, meaning none yet, and not to the template: they belong to
        // the player.
        mend.finite(level.bestTime, 0, at + "bestTime");
        mend.finite(level.bestScore, 0, at + "bestScore");
        mend.finite(level.timeLimit, fallback.timeLimit, at + "timeLimit");
        mend.finite(level.scoreLimit, fallback.scoreLimit, at + "scoreLimit");
    }
}

void GameLevels::describe(RecordSchema<GameLevels>& s) {
    s.typeName("GameLevels");
    s.member("gameLevelsArray", &GameLevels::gameLevelsArray);
}

}  // namespace zarn
