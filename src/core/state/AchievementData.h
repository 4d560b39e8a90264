#pragma once

#include <vector>

#include "core/state/Achievement.h"
#include "platform/scene/Component.h"

namespace zarn {

class HeroGameState;

/// Holds the achievement list. The template "Scores/achievement_data_source" carries the game's table; the game
/// manager keeps one on its own object, whose list is the player's record "List<Achievement>". The tiers of one goal
/// stand next to each other in rank order.
class AchievementData final : public Component {
public:
    std::vector<Achievement> structure;
    /// Tiers reached since the main menu last announced any, waiting for its popup; not saved.
    std::vector<Achievement> newUnlockedAchievment;

    static void describe(Schema<AchievementData>& s);

    /// How far the hero's lifetime counter of the tier's goal has come, in percent of `goal_count` (float: the
    /// distance keeps its fraction); 0 for a goal the game does not know. Reached at 100.
    static float progress(const Achievement& tier, const HeroGameState& hero);
    static bool isReached(const Achievement& tier, const HeroGameState& hero) { return progress(tier, hero) >= 100; }

    /// Whether some reached tier is still unclaimed. Queues each reached tier that was neither claimed nor
    /// announced, once, for the main menu's popup. Reads the game manager's hero record (none: false).
    bool anyPrizeToObtain();
    bool anyPrizeToObtain(const HeroGameState& hero);
    std::vector<Achievement>& getListWithUnlockedAchievements() { return newUnlockedAchievment; }
    void clearUnlockedAchievementsList() { newUnlockedAchievment.clear(); }
};

}  // namespace zarn
