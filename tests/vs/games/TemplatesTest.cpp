#include <gtest/gtest.h>

#include "GamesFixture.h"
#include "platform/physics/Collider.h"

namespace zarn::test {
namespace {

using Level = VSDifficultLevel::gamesDifficultLevel;

/// The game's own templates, art and clips, placed as the battle scene places them, played through.
class TemplatesTest : public GamesFixture {
protected:
    void openReal(Level bucket) {
        level(bucket);
        world().loadSceneNow("Real");
        frames(1);
    }
    Object& game(const char* path) { return *world().findPath(path); }
};

TEST_F(TemplatesTest, ThePowerBarFindsItsBarAndFillsToASuperAttackByTaps) {
    openReal(Level::veryEasy);
    Object& bar = game("PowerBarGame/GamePowerBar");
    EXPECT_FALSE(bar.activeSelf()) << "a game waits for its round";
    startRound(bar);
    auto& powerBar = *bar.get<GamePowerBarController>();
    ASSERT_TRUE(powerBar.bar) << "the bar is the object \"PowerBar\" inside the game";
    EXPECT_TRUE(powerBar.isRun);
    for (int i = 0; i < 8 && reports().empty(); ++i) click({5.0f, -4.0f});
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "SuperAttack");
    seconds(1.1f);
    EXPECT_FALSE(bar.activeSelf());
}

TEST_F(TemplatesTest, TheQuickTapHasSevenTappableSlotsAndItsRingsEndTheRound) {
    openReal(Level::impossible);
    Object& tap = game("QuickTapGame/GameQuickTap");
    auto& quickTap = *tap.get<GameQuickTap>();
    ASSERT_EQ(quickTap.pointsArray.size(), 7u);
    for (auto& slot : quickTap.pointsArray) {
        EXPECT_EQ(slot->tag(), "Enemy");
        EXPECT_NE(slot->get<Collider>(), nullptr);
        EXPECT_NE(slot->get<ProgressCircleAnimator>(), nullptr);
    }
    // Every ring that came up, tapped: a hit.
    startRound(tap);
    for (auto& slot : quickTap.pointsArray)
        if (slot->activeSelf()) click(glm::vec2(slot->transform().position()));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "Attack");
    EXPECT_GT(reports()[0].effectiveness, 1.0f);
    seconds(1.1f);
    ASSERT_FALSE(tap.activeSelf());
    // Left alone, the rings fill up within their loading: one miss.
    startRound(tap);
    seconds(3.0f);
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[1].report, "MissAttack");
}

}  // namespace
}  // namespace zarn::test
