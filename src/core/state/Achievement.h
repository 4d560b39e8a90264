#pragma once

#include <string>
#include <vector>

#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"
#include "platform/storage/RecordSchema.h"

namespace zarn {

/// One achievement: what it asks for (a goal on one of the hero record's statistics), what it gives, and
/// whether the player has it. The table is content (the template "Scores/achievement_data_source"); the
/// player's copy is saved as the record "List<Achievement>".
struct Achievement {
    enum class Category { MEAT = 0, SOCIAL = 1, TIME = 2, VS = 3, GAME = 4 };
    /// The statistic a goal counts: MEAT totalMeatsCollected, FRIEND friendsInvited, TROPHY trophiesCollected,
    /// ENEMY vsEnemiesKilled, NO_COLLISION perfectLevels, BOSS bossesKilled, SPEND meatsSpent, PASS_LVL
    /// levelsFinished, METERS totalDistance, TIME fastFinishedLevels.
    enum class Goal {
        MEAT = 0,
        FRIEND = 1,
        TROPHY = 2,
        ENEMY = 3,
        NO_COLLISION = 4,
        BOSS = 5,
        SPEND = 6,
        PASS_LVL = 7,
        METERS = 8,
        TIME = 9
    };

    bool Obtained = false;
    bool wasShownToUser = false;
    int ID = 0;
    int rank = 0;
    std::string title;
    std::string description;
    Category type = Category::MEAT;
    int reward_count = 0;
    Goal goal_id = Goal::MEAT;
    int goal_count = 0;

    /// Equal in every field.
    bool operator==(const Achievement&) const = default;

    /// Content: the attributes of an entry of the achievement table.
    static void describe(Schema<Achievement>& s);
    /// Saves: the elements of an `Achievement` item.
    static void describe(RecordSchema<Achievement>& s);
};

/// A content list of achievements is a list of records (Achievement describes itself twice).
template <>
inline constexpr bool IsRecordList<std::vector<Achievement>> = true;

template <>
inline const EnumNames<Achievement::Category> enumNames<Achievement::Category>{
    {"MEAT", Achievement::Category::MEAT},
    {"SOCIAL", Achievement::Category::SOCIAL},
    {"TIME", Achievement::Category::TIME},
    {"VS", Achievement::Category::VS},
    {"GAME", Achievement::Category::GAME}};

template <>
inline const EnumNames<Achievement::Goal> enumNames<Achievement::Goal>{
    {"MEAT", Achievement::Goal::MEAT},
    {"FRIEND", Achievement::Goal::FRIEND},
    {"TROPHY", Achievement::Goal::TROPHY},
    {"ENEMY", Achievement::Goal::ENEMY},
    {"NO_COLLISION", Achievement::Goal::NO_COLLISION},
    {"BOSS", Achievement::Goal::BOSS},
    {"SPEND", Achievement::Goal::SPEND},
    {"PASS_LVL", Achievement::Goal::PASS_LVL},
    {"METERS", Achievement::Goal::METERS},
    {"TIME", Achievement::Goal::TIME}};

}  // namespace zarn
