/*
 * Lists the members of a level once for content and once for the save file, under the same names.
 */
#include "core/state/GameLevel.h"

namespace zarn {

void GameLevel::describe(Schema<GameLevel>& s) {
    s.field("LevelStatus", &GameLevel::LevelStatus).field("LevelNumber", &GameLevel::LevelNumber);
    s.field("levelProgress", &GameLevel::levelProgress).field("perfectLevel", &GameLevel::perfectLevel);
    s.field("tutorialShowed", &GameLevel::tutorialShowed).field("bestTime", &GameLevel::bestTime);
    s.field("bestScore", &GameLevel::bestScore).field("timeLimit", &GameLevel::timeLimit);
    s.field("scoreLimit", &GameLevel::scoreLimit);
}

// A stored table replaces the template's as a whole, so the limits must be listed here too: a
// member left out would come back from a save with its struct default, such as a scoreLimit of 0,
// which is finite and so passes GameLevels::repair.
void GameLevel::describe(RecordSchema<GameLevel>& s) {
    s.typeName("GameLevel");
    s.member("LevelStatus", &GameLevel::LevelStatus);
    s.member("LevelNumber", &GameLevel::LevelNumber);
    s.member("levelProgress", &GameLevel::levelProgress);
    s.member("perfectLevel", &GameLevel::perfectLevel);
    s.member("tutorialShowed", &GameLevel::tutorialShowed);
    s.member("bestTime", &GameLevel::bestTime);
    s.member("bestScore", &GameLevel::bestScore);
    s.member("timeLimit", &GameLevel::timeLimit);
    s.member("scoreLimit", &GameLevel::scoreLimit);
}

}  // namespace zarn
