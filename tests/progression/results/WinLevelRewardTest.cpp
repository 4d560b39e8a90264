/*
 * Checks the bonus panels shown after a won level. ShowReward pays the meat at the call, shows the
 * level panel immediately and the others at one-second steps of game time, and spreads the panels
 * out according to how many there are. ShowMissionCompleted works differently: a pooled copy shows
 * one panel on real time and then returns to its pool. Activation hides the panels and restores
 * their places, so the fixture activates the object before use, and frames, 60 to the second, move
 * the time on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "progression/results/WinLevelReward.h"

namespace zarn::test {
namespace {

// The three level panels start at heights 1, 0 and -1, and the expected positions in the cases are
// offsets from these.
constexpr const char* rewardXml = R"(<object name="WinLevelReward" active="false"><WinLevelReward/>
  <object name="LevelCompleted" at="0 1"><object name="RewardValue"><TextRenderer/></object></object>
  <object name="PerfectLevel" at="0 0"><object name="RewardValue"><TextRenderer/></object></object>
  <object name="BestScore" at="0 -1"><object name="RewardValue"><TextRenderer/></object></object>
  <object name="MissionCompleted"><object name="RewardValue"><TextRenderer/></object></object>
</object>)";

class LevelRewards : public ResultsFixture {
protected:
    void content() override {
        // The mission tracker's pooled copies come active out of the pool.
        std::string active = rewardXml;
        // Cuts the 15 characters of the attribute, leading space included, from the root object,
        // so that the template is active.
        active.replace(active.find(" active=\"false\""), 15, "");
        write("Rewards/MissionReward.xml", active);
    }
    void SetUp() override {
        ResultsFixture::SetUp();
        // The bonus for finishing depends on the level, so the number is fixed before the reward
        // object exists.
        GameManagerScript::CurrentLevelNumber = 5;
        // Built inactive and then activated, so the panels wake at their XML positions before any
        // ShowReward moves them.
        reward_ = &build(rewardXml);
        reward_->setActive(true);
    }
    WinLevelReward& reward() { return *reward_->get<WinLevelReward>(); }
    bool shown(const char* panel) { return reward_->child(panel)->activeSelf(); }
    // Local height within the reward object, the only coordinate the layout is checked on.
    float y(const char* panel) { return reward_->child(panel)->transform().localPosition().y; }
    /// The panels shown, in the order LevelCompleted, PerfectLevel, BestScore, as "CPB" letters.
    std::string panels() {
        std::string s;
        if (shown("LevelCompleted")) s += 'C';
        if (shown("PerfectLevel")) s += 'P';
        if (shown("BestScore")) s += 'B';
        return s;
    }
    Object* reward_ = nullptr;
};

// The three flags given to ShowReward and what should be seen at the call, one second later and
// two seconds later.
struct RewardCase {
    bool completed, perfect, best;
    const char* atOnce;                 ///< panels shown right after the call
    const char* afterOne;               ///< after a little more than 1 s of game time
    const char* afterTwo;               ///< after a little more than 2 s
    float completedY, perfectY, bestY;  ///< where the panels stand (they woke at 1, 0 and -1)
};

class RewardPanels : public LevelRewards, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardPanels, ShowOneASecondAndPayAtOnce) {
    const RewardCase& c = GetParam();
    // The payment is checked as a difference, so what the hero held before does not matter.
    const int meatBefore = hero().CurrentMeatsCollected();
    reward().ShowReward(c.completed, c.perfect, c.best);
    // A best score adds nothing here: only finishing and a perfect run pay meat.
    const int expectedMeat =
        (c.completed ? Constants::GetLevelFinishedMeatsBonus(5) : 0) + (c.perfect ? Constants::perfectLevelReward : 0);
    EXPECT_EQ(hero().CurrentMeatsCollected() - meatBefore, expectedMeat) << "paid at the call";
    EXPECT_EQ(panels(), c.atOnce);
    // 63 frames are 1.05 s and the next 60 make 2.05 s, so each check falls just after a panel is
    // due.
    frames(3);
    frames(60);
    EXPECT_EQ(panels(), c.afterOne);
    frames(60);
    EXPECT_EQ(panels(), c.afterTwo);
    EXPECT_FLOAT_EQ(y("LevelCompleted"), c.completedY);
    EXPECT_FLOAT_EQ(y("PerfectLevel"), c.perfectY);
    EXPECT_FLOAT_EQ(y("BestScore"), c.bestY);
}

// With all three, the panels move from 1, 0, -1 to 3.5, -2.5, -1.45. With finishing and perfect,
// these two move apart by 1.25 each. With a best score and one other, only the best score moves,
// from -1 to 0.25. A single panel stays put. The best score waits two seconds only when both
// others come first; otherwise it is due after one.
INSTANTIATE_TEST_SUITE_P(Cases, RewardPanels,
                         ::testing::Values(RewardCase{true, true, true, "C", "CP", "CPB", 3.5f, -2.5f, -1.45f},
                                           RewardCase{true, true, false, "C", "CP", "CP", 2.25f, -1.25f, -1},
                                           RewardCase{true, false, true, "C", "CB", "CB", 1, 0, 0.25f},
                                           RewardCase{false, true, true, "", "PB", "PB", 1, 0, 0.25f},
                                           RewardCase{false, false, true, "", "B", "B", 1, 0, -1},
                                           RewardCase{false, false, false, "", "", "", 1, 0, -1}));

TEST_F(LevelRewards, PanelsShowTheirAmounts) {
    reward().ShowReward(true, true, false);
    // Compared with the same constant function the payment test uses, so the text and the amount
    // paid must agree for level 5.
    EXPECT_EQ(textOf(*reward_, "LevelCompleted/RewardValue"), std::to_string(Constants::GetLevelFinishedMeatsBonus(5)));
    EXPECT_EQ(textOf(*reward_, "PerfectLevel/RewardValue"), "500");
}

TEST_F(LevelRewards, TheDelayedPanelsWaitForGameTime) {
    world().time().scale = 0.0f;
    reward().ShowReward(true, true, true);
    // Four seconds of frames would be enough for both delayed panels, but no game time passes; the
    // first panel needs none.
    frames(240);
    EXPECT_EQ(panels(), "C");
    world().time().scale = 1.0f;
    // 2.17 s of game time, past both delays, which start to count only now.
    frames(130);
    EXPECT_EQ(panels(), "CPB");
}

TEST_F(LevelRewards, ShowingAgainLaysThePanelsOutFromWhereTheyWoke) {
    // A replayed level in the same scene uses the same copy: the panels must not drift further each time.
    for (int run = 0; run < 3; ++run) {
        // Switching off and on is what puts the panels back. Without that, the 2.5 added to the
        // first panel would pile up: 3.5 in the first run, 6 in the second.
        reward_->setActive(false);
        reward_->setActive(true);
        EXPECT_EQ(panels(), "") << "enabling hides every panel";
        reward().ShowReward(true, true, true);
        frames(130);
        EXPECT_FLOAT_EQ(y("LevelCompleted"), 3.5f);
        EXPECT_FLOAT_EQ(y("PerfectLevel"), -2.5f);
        EXPECT_FLOAT_EQ(y("BestScore"), -1.45f);
    }
}

TEST_F(LevelRewards, HidingTheObjectCancelsThePanelsStillToCome) {
    reward().ShowReward(true, true, true);
    // Hidden before the first delay ends. The panels due at one and two seconds must not turn up
    // after the object is shown again.
    reward_->setActive(false);
    reward_->setActive(true);
    frames(130);
    EXPECT_EQ(panels(), "");
}

TEST_F(LevelRewards, AMissionPanelShowsOnRealTimeAndItsCopyGoesBackToThePool) {
    build(R"(<object name="Pool"><ObjectPool/></object>)");
    Object& prefab = world().assets().requireTemplate("Rewards/MissionReward");
    CreatePool(prefab.self(), 1);
    // The copy comes out of the pool active, so ShowMissionCompleted can be called on it directly.
    Object& copy = Spawn(prefab.self());
    world().time().scale = 0.0f;
    copy.get<WinLevelReward>()->ShowMissionCompleted(150);
    // The panel is due between 170 frames (2.83 s) and 178 (2.97 s), although game time stands
    // still.
    frames(170);  // 2.83 s
    EXPECT_FALSE(copy.child("MissionCompleted")->activeSelf());
    frames(8);
    EXPECT_TRUE(copy.child("MissionCompleted")->activeSelf());
    EXPECT_EQ(textOf(copy, "MissionCompleted/RewardValue"), "150");
    EXPECT_EQ(CountSpawned(prefab.self()), 1);
    // 270 frames in all, 4.5 s after the call; the copy has left the spawned count by itself.
    frames(92);
    EXPECT_EQ(CountSpawned(prefab.self()), 0) << "recycled 1.5 s later";
    EXPECT_EQ(hero().CurrentMeatsCollected(), 0) << "the mission tracker pays its reward itself";
}

}  // namespace
}  // namespace zarn::test
