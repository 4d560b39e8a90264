/*
 * Checks how a hero's counters become achievement progress and how reached tiers are queued for
 * announcement. Progress is a percentage of the tier's goal count. The queue test follows one tier
 * through its life: reached, announced, then claimed.
 */
#include <gtest/gtest.h>

#include "core/state/AchievementData.h"
#include "core/state/HeroGameState.h"

namespace zarn::test {
namespace {

using Goal = Achievement::Goal;

// The title combines goal and rank, so two tiers that differ in either also differ in title.
Achievement tier(Goal goal, int count, int rank = 1) {
    Achievement a;
    a.goal_id = goal;
    a.goal_count = count;
    a.rank = rank;
    a.title = "t" + std::to_string(static_cast<int>(goal)) + "-" + std::to_string(rank);
    return a;
}

TEST(AchievementProgress, MeasuresEachGoalsCounterInFloatingPoint) {
    HeroGameState hero;
    hero.totalMeatsCollected = 250;
    hero.totalDistance = 999.5f;
    hero.perfectLevels = 3;
    hero.meatsSpent = 1000;
    struct Case {
        Goal goal;
        int count;
        float percent;
    };
    // 250 meats of 500 give 50. Goals with no progress on this hero, including the number 12 made
    // by a cast, must give 0.
    for (const Case& c : {Case{Goal::MEAT, 500, 50}, Case{Goal::METERS, 1000, 99.95f}, Case{Goal::NO_COLLISION, 3, 100},
                          Case{Goal::SPEND, 1000, 100}, Case{Goal::BOSS, 1, 0}, Case{static_cast<Goal>(12), 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.goal));
        EXPECT_NEAR(AchievementData::progress(tier(c.goal, c.count), hero), c.percent, 1e-3f);
    }
    EXPECT_FALSE(AchievementData::isReached(tier(Goal::METERS, 1000), hero)) << "999.5 m of 1000 is not there yet";
}

TEST(AchievementQueue, QueuesAReachedTierOnceAndOnlyUntilAnnounced) {
    HeroGameState hero;
    hero.totalMeatsCollected = 600;
    AchievementData data;
    data.structure = {tier(Goal::MEAT, 500, 1), tier(Goal::MEAT, 5000, 2), tier(Goal::ENEMY, 5)};

    // Asked twice on purpose: the second call must still say yes without queueing the same tier
    // again.
    EXPECT_TRUE(data.anyPrizeToObtain(hero));
    EXPECT_TRUE(data.anyPrizeToObtain(hero));
    ASSERT_EQ(data.getListWithUnlockedAchievements().size(), 1u);
    EXPECT_EQ(data.newUnlockedAchievment[0], data.structure[0]);

    // Announced but not claimed: still a prize waiting, nothing new to announce.
    data.clearUnlockedAchievementsList();
    data.structure[0].wasShownToUser = true;
    EXPECT_TRUE(data.anyPrizeToObtain(hero));
    EXPECT_TRUE(data.newUnlockedAchievment.empty());

    // Claiming ends the prize, although the counter still stands above the goal.
    data.structure[0].Obtained = true;
    EXPECT_FALSE(data.anyPrizeToObtain(hero));
}

}  // namespace
}  // namespace zarn::test
