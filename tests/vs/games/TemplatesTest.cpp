#include <gtest/gtest.h>

#include "GamesFixture.h"
#include "platform/physics/Collider.h"

namespace zarn::test {
namespace {

using Level = VSDifficultLevel::gamesDifficultLevel;

/// Activates a game's object during a frame, before the animators run, as the battle controller starts a round.
class RoundStarter final : public Component {
public:
    static void describe(Schema<RoundStarter>&) {}
    Object* game = nullptr;

private:
    void onFrame() override {
        if (game) game->setActive(true);
        game = nullptr;
    }
};

/// The game's own templates, art and clips, placed as the battle scene places them, played through.
class TemplatesTest : public GamesFixture {
protected:
    void openReal(Level bucket) {
        ComponentType::add<RoundStarter>("RoundStarter");
        level(bucket);
        world().loadSceneNow("Real");
        seconds(2.0f);  // the battle's entrance: the containers' animators run a while before the first round
    }
    Object& game(const char* path) { return *world().findPath(path); }
    /// The start of a round from inside a frame, and its 0.5 s of entry.
    void startRoundInFrame(Object& game) {
        world().find("Main Camera")->add<RoundStarter>().game = &game;
        frames(1);
        seconds(0.5f);
        frames(1);
    }
};

TEST_F(TemplatesTest, ThePowerBarFindsItsBarAndFillsToASuperAttackByTaps) {
    openReal(Level::veryEasy);
    Object& bar = game("PowerBarGame/GamePowerBar");
    EXPECT_FALSE(bar.activeSelf()) << "a game waits for its round";
    startRoundInFrame(bar);
    auto& powerBar = *bar.get<GamePowerBarController>();
    ASSERT_TRUE(powerBar.bar) << "the bar is the object \"PowerBar\" inside the game";
    EXPECT_TRUE(powerBar.isRun);
    // The bar's picture, pivoted on its left end from the first reset on, still lies in the bone's groove: the
    // reset measured the game at rest, not in a pose of its container's animations.
    const glm::vec3 fill = powerBar.bar->object().child("BarTexture")->transform().localPosition();
    EXPECT_NEAR(fill.x, -2.3f, 0.01f);
    EXPECT_NEAR(fill.y, 0.0f, 0.01f);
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
