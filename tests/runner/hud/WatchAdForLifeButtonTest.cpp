/*
 * Checks when the ad button's child object is active: after 15 s of game time since the start or
 * last restart, and only while the life points allow it. Each test sets the hero's points and
 * builds the object through make(), then advances time or raises game events and reads shown().
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "runner/hud/WatchAdForLifeButton.h"

namespace zarn::test {
namespace {

class WatchAdButton : public HudFixture {
protected:
    Object& make(int lifePoints) {
        hero().currentLifePoints = lifePoints;
        holder_ = &build(R"(<object name="WatchAd"><WatchAdForLifeButton/>
  <object name="ButtonWatchAdForLife"/></object>)");
        return *holder_;
    }
    // Needs make() first, as holder_ starts null. It reads the child's own flag, so switching the
    // holder off does not change the answer.
    bool shown() { return holder_->child("ButtonWatchAdForLife")->activeSelf(); }
    Object* holder_ = nullptr;
};

struct ReadyCase {
    int lifePoints;
    bool shownAfterDelay;
};

class ReadyAfterDelay : public WatchAdButton, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyAfterDelay, ShowsOnlyWhileTwoMorePointsFit) {
    make(GetParam().lifePoints);
    EXPECT_FALSE(shown());
    seconds(14.9f);
    EXPECT_FALSE(shown()) << "hidden for the first 15 s";
    seconds(0.2f);
    EXPECT_EQ(shown(), GetParam().shownAfterDelay);
}

// The upper bound is 10: 8 + 2 just fits, 9 + 2 does not. Zero points also keep it hidden.
INSTANTIATE_TEST_SUITE_P(Cases, ReadyAfterDelay,
                         ::testing::Values(ReadyCase{0, false}, ReadyCase{1, true}, ReadyCase{8, true},
                                           ReadyCase{9, false}, ReadyCase{10, false}));

TEST_F(WatchAdButton, FollowsTheLifePointsOnceReady) {
    make(3);
    seconds(15.1f);
    ASSERT_TRUE(shown());
    hero().AddLifePoint(6);
    EXPECT_FALSE(shown()) << "9 + 2 is over the cap";
    // 9 - 2 leaves 7, so two more fit again without a new delay.
    hero().AddLifePoint(-2);
    EXPECT_TRUE(shown());
}

TEST_F(WatchAdButton, ALifeChangeBeforeTheDelayShowsNothing) {
    make(3);
    seconds(5.0f);
    hero().AddLifePoint(1);
    EXPECT_FALSE(shown());
}

TEST_F(WatchAdButton, AFreshRunHidesItAndCountsTheDelayAgain) {
    make(3);
    seconds(15.1f);
    ASSERT_TRUE(shown());
    GameManagerScript::OnRestartGame();
    EXPECT_FALSE(shown());
    seconds(10.0f);
    GameManagerScript::OnRestartGame();
    // 20 s after the first restart but only 10 s after the second; the next 5.2 s make 15.2.
    seconds(10.0f);
    EXPECT_FALSE(shown()) << "the delay starts at the last restart";
    seconds(5.2f);
    EXPECT_TRUE(shown());
}

TEST_F(WatchAdButton, TheDelayIsGameTime) {
    make(3);
    world().time().scale = 0.0f;
    seconds(30.0f);
    EXPECT_FALSE(shown());
}

TEST_F(WatchAdButton, OnceDisabledItListensNoMore) {
    make(3);
    seconds(15.1f);
    holder_->setActive(false);
    holder_->setActive(true);
    GameManagerScript::OnRestartGame();
    EXPECT_TRUE(shown()) << "the restart is not heard";
    hero().AddLifePoint(6);
    EXPECT_TRUE(shown()) << "nor the life points";
    // Zero listeners left shows that enabling the holder again did not subscribe anew.
    EXPECT_EQ(GameManagerScript::OnRestartGame.size(), 0u);
}

}  // namespace
}  // namespace zarn::test
