// The meat a won fight pays: its base and step by level, counted in single precision as the game does (level 47
// included), every value of the draw and no other, and the final boss's bonus.
#include <gtest/gtest.h>

#include <set>

#include "platform/system/Random.h"
#include "vs/combat/VSMeatReward.h"

namespace zarn::test {
namespace {

struct RewardCase {
    int level;
    int base;
    int step;
};

class MeatReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(MeatReward, PaysTheBasePlusUpToFourSteps) {
    const RewardCase c = GetParam();
    EXPECT_EQ(VSMeatReward::RewardBase(c.level), c.base) << "level " << c.level;
    EXPECT_EQ(VSMeatReward::RewardStep(c.level), c.step) << "level " << c.level;

    std::set<int> seen;
    Random random(11);
    for (int i = 0; i < 200; ++i) seen.insert(VSMeatReward::Reward(c.level, 0, random));
    std::set<int> expected;
    for (int r = 0; r <= 4; ++r) expected.insert(c.base + c.step * r);
    EXPECT_EQ(seen, expected) << "level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, MeatReward,
                         ::testing::Values(
                             // The base is raised to 10 up to level 5 and stays there to level 6.
                             RewardCase{1, 10, 1}, RewardCase{3, 10, 1}, RewardCase{6, 10, 1}, RewardCase{7, 15, 1},
                             RewardCase{9, 20, 1},
                             // The step changes at 10 and at 28.
                             RewardCase{10, 20, 5}, RewardCase{11, 25, 5}, RewardCase{27, 65, 5},
                             RewardCase{28, 65, 10}, RewardCase{45, 110, 10},
                             // In single precision level 47 falls just short of 23 steps of five.
                             RewardCase{47, 110, 10}, RewardCase{48, 115, 10}, RewardCase{63, 155, 10}));

TEST(MeatRewardFinalBoss, PaysTheBonusOnlyAtItsLevelAndCount) {
    const struct {
        int level;
        int counter;
        bool bonus;
    } cases[] = {{45, 3, true}, {45, 0, false}, {45, 2, false}, {45, 4, false}, {44, 3, false}, {46, 3, false}};
    for (const auto& c : cases) {
        Random random(3);
        const int reward = VSMeatReward::Reward(c.level, c.counter, random);
        if (c.bonus) {
            EXPECT_EQ(reward, 500);
        } else {
            EXPECT_GE(reward, VSMeatReward::RewardBase(c.level)) << c.level << " " << c.counter;
            EXPECT_LE(reward, VSMeatReward::RewardBase(c.level) + 4 * VSMeatReward::RewardStep(c.level));
        }
    }
}

}  // namespace
}  // namespace zarn::test
