/*
 * Tests the achievement table as a player meets it: which tier a goal's row shows, what a claim
 * pays and saves, and how presses and drags are read. Tests that change the hero's counters after
 * open() call tableGenerator() and run two frames, because the rows were built from the earlier
 * values. Expected indexes are positions in the whole tier list, counted from 0, not within one
 * goal.
 */
#include "ScoresFixture.h"

namespace zarn::test {
namespace {

using Goal = Achievement::Goal;

class ScoresTable : public ScoresFixture {};

TEST_F(ScoresTable, ShowsEachGoalsFirstOpenTierOrItsLastOnceAllAreClaimed) {
    writeManagerTemplate();
    GameManagerScript& manager = open({
        tier(Goal::MEAT, 1, 500, 50, true),
        tier(Goal::MEAT, 2, 5000),
        tier(Goal::MEAT, 3, 25000),
        tier(Goal::ENEMY, 1, 5, 50, true),
        tier(Goal::ENEMY, 2, 25, 50, true),
        tier(Goal::ENEMY, 3, 100, 50, true),
        tier(Goal::METERS, 1, 1000),
        tier(Goal::METERS, 2, 10000),
        tier(Goal::METERS, 3, 50000),
    });
    manager.heroGameState.totalMeatsCollected = 6000;
    manager.heroGameState.vsEnemiesKilled = 100;
    manager.heroGameState.totalDistance = 999.5f;
    // The counters changed after open() had built the table, so it is generated again.
    generator().tableGenerator();
    frames(2);

    const std::vector<AchievementRow*> shownRows = rows();
    ASSERT_EQ(shownRows.size(), 3u);
    AchievementRow& meat = *shownRows[0];
    AchievementRow& enemy = *shownRows[1];
    AchievementRow& meters = *shownRows[2];

    // Tier 0 is claimed, so the row moves on to index 1. With 6000 meats of 5000 that tier is
    // reached, and the claim button replaces the bar.
    EXPECT_EQ(meat.originalAchievIndex, 1);
    EXPECT_EQ(medalsEarned(meat), 1);
    EXPECT_TRUE(shown(meat, "bar/GetPrize"));
    EXPECT_FALSE(shown(meat, "bar/BarTexture"));

    // All three enemy tiers (3 to 5) are claimed. The row stays on the last one, with every medal
    // earned and no button.
    EXPECT_EQ(enemy.originalAchievIndex, 5);
    EXPECT_EQ(medalsEarned(enemy), 3);
    EXPECT_TRUE(shown(enemy, "bar/Complete"));
    EXPECT_FALSE(shown(enemy, "bar/GetPrize"));

    EXPECT_EQ(meters.originalAchievIndex, 6);
    EXPECT_NEAR(meters.progress, 99.95f, 1e-3f);
    EXPECT_FALSE(shown(meters, "bar/GetPrize")) << "999.5 m of 1000 is not enough";
    EXPECT_TRUE(shown(meters, "bar/BarTexture"));

    // The first and third rows are 5 units apart over two steps, or 2.5 units a row.
    EXPECT_FLOAT_EQ(meat.object().transform().localPosition().y, 3.5f);
    EXPECT_FLOAT_EQ(meters.object().transform().localPosition().y, -1.5f);
    EXPECT_EQ(generator().firstRow.tryGet(), &meat.object());
    EXPECT_EQ(generator().lastRow.tryGet(), &meters.object());
}

TEST_F(ScoresTable, OpenTiersAtTheHeadOfTheListGetNoRow) {
    writeManagerTemplate();
    // Both NO_COLLISION tiers come before the MEAT tier and are unclaimed, yet the single row
    // expected belongs to MEAT.
    open({tier(Goal::NO_COLLISION, 1, 1), tier(Goal::NO_COLLISION, 2, 10), tier(Goal::MEAT, 1, 500)});
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->original.goal_id, Goal::MEAT);
}

TEST_F(ScoresTable, AClaimPaysItsTierOnceSavesAndShowsTheNextTier) {
    writeManagerTemplate();
    GameManagerScript& manager = open({tier(Goal::MEAT, 1, 500, 50), tier(Goal::MEAT, 2, 5000, 150)});
    // 600 meats reach the first tier (500) but not the second (5000). The spendable balance is set
    // separately, to 10.
    manager.heroGameState.totalMeatsCollected = 600;
    manager.heroGameState.setCurrentMeatsCollected(10);
    generator().tableGenerator();
    frames(2);
    GetPrize& prize = *rows()[0]->object().child("bar/GetPrize")->get<GetPrize>();

    prize.GetPrizeClick();
    // The second click hits the same old row. The balance must end at 10 + 50 = 60; paying twice
    // would make it 110.
    prize.GetPrizeClick();  // before the table is rebuilt
    EXPECT_EQ(hero().CurrentMeatsCollected(), 60);
    EXPECT_TRUE(tiers()[0].Obtained);
    EXPECT_TRUE(tiers()[0].wasShownToUser);
    // The tier list and the hero are stored separately, so both are read back. If one were
    // missing, a restart could lose the payment or offer the prize again.
    const auto saved =
        SerializationExtensions::LoadFromPlayerPrefs<std::vector<Achievement>>(GameManagerScript::achievementsKey);
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE((*saved)[0].Obtained);
    const auto savedHero = SerializationExtensions::LoadFromPlayerPrefs<HeroGameState>("HeroGameState");
    ASSERT_TRUE(savedHero.has_value());
    EXPECT_EQ(savedHero->CurrentMeatsCollected(), 60);

    // The rebuild after a claim isn't immediate, so several frames pass before the new row is
    // looked up.
    frames(15);
    ASSERT_EQ(rows().size(), 1u);
    AchievementRow& next = *rows()[0];
    EXPECT_EQ(next.originalAchievIndex, 1);
    EXPECT_EQ(medalsEarned(next), 1);
    EXPECT_FALSE(shown(next, "bar/GetPrize"));
}

/// Presses on the claim button and lets go `slide` pixels to the right of where it went down.
struct TapCase {
    InputMode mode;
    float slide;
    bool claims;
};

class ScoresTap : public ScoresFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ScoresTap, OnlyAPressLetGoWhereItBeganClaims) {
    writeManagerTemplate();
    open({tier(Goal::MEAT, 1, 500, 50), tier(Goal::MEAT, 2, 5000, 150)}, GetParam().mode);
    hero().totalMeatsCollected = 600;
    generator().tableGenerator();
    frames(2);
    // The position is taken once before the press, so press and release are measured from the same
    // point.
    const glm::vec3 button = rows()[0]->object().child("bar/GetPrize")->transform().position();

    press(button);
    // The sliding cases let go one pixel away, 1/72 of a world unit, and that is already enough to
    // cancel the claim.
    releaseAt(pixel(button) + glm::vec2(GetParam().slide, 0.0f));
    EXPECT_EQ(tiers()[0].Obtained, GetParam().claims);
    EXPECT_EQ(hero().CurrentMeatsCollected(), GetParam().claims ? 50 : 0);
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndMouse, ScoresTap,
                         ::testing::Values(TapCase{InputMode::Keys, 0, true}, TapCase{InputMode::Keys, 1, false},
                                           TapCase{InputMode::Touch, 0, true}, TapCase{InputMode::Touch, 1, false}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             // Test names must be unique within a suite. Another case with the
                             // same mode and outcome would need a further part in its name.
                             return std::string(info.param.mode == InputMode::Touch ? "Finger" : "Mouse") +
                                    (info.param.claims ? "Tap" : "Slide");
                         });

TEST_F(ScoresTable, ADragPastTheLastRowBouncesInsteadOfMoving) {
    writeManagerTemplate();
    open({tier(Goal::MEAT, 1, 500), tier(Goal::ENEMY, 1, 5)}, InputMode::Touch);
    const float restY = table().transform().localPosition().y;

    // Both rows stand above the middle: the table is at its end, and pushing it further up only bounces it.
    press({0.0f, -3.0f, 0.0f});
    // The finger goes from y = -3 to y = -2, 72 pixels up the screen. The table stays where it
    // was, and the animator's "up" flag shows that the bounce took over.
    moveTo(pixel({0.0f, -2.0f, 0.0f}));
    EXPECT_TRUE(world().find("Slider")->get<Animator>()->getBool("up"));
    EXPECT_FLOAT_EQ(table().transform().localPosition().y, restY);

    // Pulled down, it follows the finger.
    moveTo(pixel({0.0f, -3.5f, 0.0f}));
    // The shift is measured from where the press began, not from the last move: -3.5 - (-3) =
    // -0.5. Counting from the previous finger position would give -1.5.
    EXPECT_NEAR(table().transform().localPosition().y, restY - 0.5f, 1e-3f);
}

}  // namespace
}  // namespace zarn::test
