#pragma once

#include <vector>

#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"
#include "platform/storage/RecordSchema.h"

namespace zarn {

/// One story level of the level table: its status and best results (saved) and its limits (content). The same
/// members are set in content, on the game manager's template, and saved in the "GameLevels" record.
struct GameLevel {
    enum class LevelStatuses { Locked = 0, Unlocked = 1, Completed = 2 };
    /// Canines earned with the best score.
    enum class LevelProgress { None = 0, OneCanine = 1, TwoCanine = 2, ThreeCanine = 3 };

    LevelStatuses LevelStatus = LevelStatuses::Locked;
    int LevelNumber = 0;  ///< 1-based
    LevelProgress levelProgress = LevelProgress::None;
    bool perfectLevel = false;    ///< once finished without a hit
    bool tutorialShowed = false;  ///< the level's tutorial or hint was shown
    float bestTime = 0;           ///< seconds; 0: none yet
    float bestScore = 0;
    float timeLimit = 0;   ///< seconds; finishing within it gives the full time bonus
    float scoreLimit = 0;  ///< the score for three canines; 0.6 of it gives two

    /// Content: the attributes of a level entry in the game manager's template.
    static void describe(Schema<GameLevel>& s);
    /// Saves: the elements of a `GameLevel` item.
    static void describe(RecordSchema<GameLevel>& s);
};

/// A content list of levels is a list of records (the content side cannot tell, as GameLevel describes itself
/// twice).
template <>
inline constexpr bool IsRecordList<std::vector<GameLevel>> = true;

template <>
inline const EnumNames<GameLevel::LevelStatuses> enumNames<GameLevel::LevelStatuses>{
    {"Locked", GameLevel::LevelStatuses::Locked},
    {"Unlocked", GameLevel::LevelStatuses::Unlocked},
    {"Completed", GameLevel::LevelStatuses::Completed}};

template <>
inline const EnumNames<GameLevel::LevelProgress> enumNames<GameLevel::LevelProgress>{
    {"None", GameLevel::LevelProgress::None},
    {"OneCanine", GameLevel::LevelProgress::OneCanine},
    {"TwoCanine", GameLevel::LevelProgress::TwoCanine},
    {"ThreeCanine", GameLevel::LevelProgress::ThreeCanine}};

}  // namespace zarn
