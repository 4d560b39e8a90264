/*
 * Measures achievement tiers against the hero's lifetime counters and gathers those reached.
 * anyPrizeToObtain walks structure, tests each unclaimed tier through isReached, and copies
 * unannounced ones into newUnlockedAchievment. Clearing that list marks nothing: a tier whose
 * wasShownToUser is still false is queued again by the next call.
 */
#include "core/state/AchievementData.h"

#include <algorithm>

#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"

namespace zarn {

void AchievementData::describe(Schema<AchievementData>& s) { s.field("structure", &AchievementData::structure); }

float AchievementData::progress(const Achievement& tier, const HeroGameState& hero) {
    using Goal = Achievement::Goal;
    float counter = 0;
    switch (tier.goal_id) {
        case Goal::MEAT: counter = static_cast<float>(hero.totalMeatsCollected); break;
        case Goal::FRIEND: counter = static_cast<float>(hero.friendsInvited); break;
        case Goal::TROPHY: counter = static_cast<float>(hero.trophiesCollected); break;
        case Goal::ENEMY: counter = static_cast<float>(hero.vsEnemiesKilled); break;
        case Goal::NO_COLLISION: counter = static_cast<float>(hero.perfectLevels); break;
        case Goal::BOSS: counter = static_cast<float>(hero.bossesKilled); break;
        case Goal::SPEND: counter = static_cast<float>(hero.meatsSpent); break;
        case Goal::PASS_LVL: counter = static_cast<float>(hero.levelsFinished); break;
        case Goal::METERS: counter = hero.totalDistance; break;
        case Goal::TIME: counter = static_cast<float>(hero.fastFinishedLevels); break;
        // Returns before the goal_count test below, so an unknown goal stays unreached even when
        // it asks for nothing.
        default: return 0;
    }
    // A tier that asks for nothing is reached at once, rather than dividing by zero.
    if (tier.goal_count <= 0) return 100;
    // Not capped: 30 of 40 gives 75, and 50 of 40 gives 125, which is why isReached tests for at
    // least 100.
    return counter / static_cast<float>(tier.goal_count) * 100.0f;
}

bool AchievementData::anyPrizeToObtain() {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager && anyPrizeToObtain(manager->heroGameState);
}

bool AchievementData::anyPrizeToObtain(const HeroGameState& hero) {
    bool any = false;
    for (const Achievement& tier : structure) {
        if (tier.Obtained || !isReached(tier, hero)) continue;
        // The loop goes on after the first hit, since later reached tiers have to be queued too.
        any = true;
        if (!tier.wasShownToUser &&
            std::find(newUnlockedAchievment.begin(), newUnlockedAchievment.end(), tier) == newUnlockedAchievment.end())
            newUnlockedAchievment.push_back(tier);
    }
    return any;
}

}  // namespace zarn
