/*
 * Plays rounds of the power bar game, where presses raise a bar that falls by itself until it
 * fills, empties or the time limit passes. Each round starts by activating the game's object,
 * waits out the 0.5 s entry and ends in at most one report, read from the log on the main camera.
 * Ending or cancelling starts a 1 s exit before the object goes inactive, so tests wait slightly
 * longer than that. Time is counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <optional>

#include "GamesFixture.h"

namespace zarn::test {
namespace {

using Level = VSDifficultLevel::gamesDifficultLevel;

class PowerBarTest : public GamesFixture {};

TEST_F(PowerBarTest, EveryBucketReadsItsRowAtTheFirstStartAndKeepsItForTheScene) {
    struct Row {
        Level level;
        float rise;
        float limit;
    };
    const Row rows[] = {{Level::veryEasy, 15, 5}, {Level::easy, 12, 5},    {Level::normal, 10, 5},
                        {Level::hard, 4, 4},      {Level::veryHard, 3, 4}, {Level::impossible, 2, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.level));
        level(row.level);
        // The row is kept for the whole scene, so each bucket needs a fresh one.
        world().loadSceneNow("Battle");
        frames(1);
        startRound(powerBarObject());
        EXPECT_FLOAT_EQ(powerBar().increaseFactor, row.rise);
        EXPECT_FLOAT_EQ(powerBar().timeLimit, row.limit);
        EXPECT_FLOAT_EQ(bar().MaxValue, 100.0f);
        EXPECT_TRUE(powerBar().isRun);
        // A later round of the same battle keeps the row, whatever the bucket says by then.
        powerBar().CloseGame();
        seconds(1.1f);
        // The bucket must really change to prove that the row is kept, hence the other extreme for
        // the last row.
        level(row.level == Level::impossible ? Level::veryEasy : Level::impossible);
        startRound(powerBarObject());
        EXPECT_FLOAT_EQ(powerBar().increaseFactor, row.rise);
        EXPECT_FLOAT_EQ(powerBar().timeLimit, row.limit);
    }
}

// Presses come every 6 frames from the start of the round; the bar starts at `start` and falls 0.1 a frame.
TEST_F(PowerBarTest, TheRoundEndsWithTheReportThatTheBarDecides) {
    struct Case {
        const char* what;
        Level level;
        int presses;
        float start;
        const char* report;
        std::optional<float> effectiveness;  ///< none: left as it was (0.8)
    };
    // An attack's strength is 0.5 plus the bar / 100. Untouched at normal, the bar falls 5 s * 60
    // * 0.1 = 30, from 35 to 5, giving 0.55. Ten presses at impossible add 20 and 3 s take 18,
    // leaving 37 and 0.87. At veryEasy the fifth press lifts the bar past 100 and ends the round
    // at once with 1.5.
    const Case cases[] = {
        {"no touch, normal: 5 s and the bar at 5", Level::normal, 0, 35, "Attack", 0.55f},
        {"no touch, hard: 4 s and the bar at 11", Level::hard, 0, 35, "Attack", 0.61f},
        {"no touch, impossible: 3 s and the bar at 17", Level::impossible, 0, 35, "Attack", 0.67f},
        {"three presses at normal hold the bar at 35", Level::normal, 3, 35, "Attack", 0.85f},
        {"ten presses at impossible", Level::impossible, 10, 35, "Attack", 0.87f},
        {"five presses at veryEasy fill it", Level::veryEasy, 5, 35, "SuperAttack", 1.5f},
        {"seven presses at normal fill it", Level::normal, 7, 35, "SuperAttack", 1.5f},
        {"a low start drains to a miss", Level::normal, 0, 5, "MissAttack", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level(c.level);
        world().loadSceneNow("Battle");
        frames(1);
        VSModel::ATTACK_EFFECTIVNESS_HERO = 0.8f;
        // Set before the object is activated, so that the round begins from it.
        powerBar().startValue = c.start;
        startRound(powerBarObject());
        ASSERT_TRUE(powerBar().isRun);
        for (int i = 0; i < c.presses && reports().empty(); ++i) {
            // A click takes two frames; with the four after it, presses come 6 frames apart.
            click();
            frames(4);
        }
        // 400 frames outlast the longest limit, 5 s or 300 frames, so a round that never reports
        // fails below instead of hanging.
        for (int i = 0; i < 400 && reports().empty(); ++i) frames(1);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].report, c.report);
        // The tolerance is about one point of the bar, or 10 frames of falling.
        EXPECT_NEAR(reports()[0].effectiveness, c.effectiveness.value_or(0.8f), 0.011f);
        EXPECT_FALSE(powerBar().isRun);
        seconds(2.0f);
        EXPECT_EQ(reports().size(), 1u) << "one report a round";
    }
}

TEST_F(PowerBarTest, AHeldTouchCountsOnceAndASecondFingerNotAtAll) {
    play(InputMode::Touch);
    startRound(powerBarObject());
    const float before = bar().CurrentValue;
    fingerDown(1, {0, -4});
    frames(20);
    // One press adds 10 at normal, and 20 frames take 2. The later sums grow the same way: 40
    // frames take 4, 42 take 4.2.
    EXPECT_NEAR(bar().CurrentValue, before + 10.0f - 2.0f, 1e-3f);
    fingerDown(2, {2, -4});
    frames(10);
    fingerUp(2, {2, -4});
    frames(10);
    EXPECT_NEAR(bar().CurrentValue, before + 10.0f - 4.0f, 1e-3f);
    fingerUp(1, {0, -4});
    frames(1);
    fingerDown(1, {0, -4});
    frames(1);
    EXPECT_NEAR(bar().CurrentValue, before + 20.0f - 4.2f, 1e-3f) << "a new touch counts again";
}

TEST_F(PowerBarTest, APausedBattleNeitherDrainsTheBarNorCountsPresses) {
    startRound(powerBarObject());
    frames(30);
    timeScale() = 0.0f;
    const float held = bar().CurrentValue;
    const float timer = powerBar().timer;
    for (int i = 0; i < 10; ++i) click({1.0f, 1.0f});  // presses on the pause menu
    // 600 frames are 10 s, twice the round's limit, so a timer ignoring the pause would have ended
    // the round.
    frames(600);
    EXPECT_FLOAT_EQ(bar().CurrentValue, held);
    EXPECT_FLOAT_EQ(powerBar().timer, timer);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(powerBar().isRun);
    timeScale() = 1.0f;
    frames(10);
    // Only the fall of 10 frames shows: none of the paused presses was stored up for later.
    EXPECT_NEAR(bar().CurrentValue, held - 1.0f, 1e-3f);
    click();
    EXPECT_NEAR(bar().CurrentValue, held + 10.0f - 1.2f, 1e-3f) << "after the pause presses count again";
}

TEST_F(PowerBarTest, TheVSPowerDuringTheEntryCancelsTheRoundBeforeItStarts) {
    powerBarObject().setActive(true);
    // 10 of the entry's 30 frames, so the cancel falls before the round runs.
    frames(10);
    powerBar().CancelGame();
    EXPECT_EQ(powerAttacks(), 1);
    EXPECT_TRUE(container("PowerBarContainer").isInState("GameContainerHide"));
    seconds(0.4f);  // the entry's wait ends: it hides instead of starting
    EXPECT_FALSE(powerBarObject().activeSelf());
    EXPECT_FALSE(powerBar().isRun);
    EXPECT_TRUE(reports().empty());
}

TEST_F(PowerBarTest, TheVSPowerDuringTheRoundEndsItWithoutAReport) {
    startRound(powerBarObject());
    frames(30);
    powerBar().CancelGame();
    EXPECT_FALSE(powerBar().isRun);
    EXPECT_EQ(powerAttacks(), 1);
    seconds(0.9f);
    EXPECT_TRUE(powerBarObject().activeSelf()) << "the exit plays for 1 s";
    seconds(0.2f);
    EXPECT_FALSE(powerBarObject().activeSelf());
    // Longer than the 5 s limit, so a round still counting would have reported by now.
    seconds(6.0f);
    EXPECT_TRUE(reports().empty());
}

TEST_F(PowerBarTest, ASecondHideDeactivatesOnceAndLeavesTheNextRoundAlone) {
    startRound(powerBarObject());
    EXPECT_TRUE(container("PowerBarContainer").isInState("GameContainerShow"));
    powerBar().GameOver();
    seconds(0.5f);
    // Counted from GameOver(), the first wait ends at 1 s and this one would end at 1.5 s. The new
    // round is started at 1.1 s and watched until 2.1 s, so a wait left over would switch it off
    // in between.
    powerBar().CloseGame();  // its wait would end 0.5 s after the first one's
    seconds(0.6f);
    ASSERT_FALSE(powerBarObject().activeSelf());
    startRound(powerBarObject());
    seconds(0.5f);
    EXPECT_TRUE(powerBarObject().activeSelf()) << "the dropped wait must not end the new round";
    EXPECT_TRUE(powerBar().isRun);
    // 0.5 s of falling at 6 a second takes 3 from the starting 35.
    EXPECT_NEAR(bar().CurrentValue, 35.0f - 3.0f, 0.25f) << "the new round starts from 35";
}

}  // namespace
}  // namespace zarn::test
