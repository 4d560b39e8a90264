/*
 * Plays rounds of the quick tap game, where some of seven ring slots show rings that load together
 * for 1 s and must all be tapped in time. Tapping the last one reports an attack whose strength
 * depends on how far loading has run; a ring left to fill reports a miss. Rounds start by
 * activating the game's object and waiting out its entry, and reports are read from the log on the
 * main camera. Scenes are reloaded where a case needs a new battle, since the ring count is drawn
 * once per battle.
 */
#include <gtest/gtest.h>

#include <set>

#include "GamesFixture.h"

namespace zarn::test {
namespace {

using Level = VSDifficultLevel::gamesDifficultLevel;

class QuickTapTest : public GamesFixture {
protected:
    /// Starts a round of `rings` rings (the count drawn at the first start is overridden before the rings show).
    void startRings(int rings) {
        // The order matters: the first frame lets the game draw its own count, which is then
        // replaced before the 0.5 s entry ends and the rings show. Set any earlier, the count
        // would be overwritten by the draw.
        quickTapObject().setActive(true);
        frames(1);
        quickTap().pointsNumber = rings;
        seconds(0.5f);
        ASSERT_TRUE(quickTap().isRun);
        ASSERT_EQ(shownRings().size(), static_cast<size_t>(rings));
    }
    // Takes two frames, one for the press and one for the release, which tests that time their
    // taps must count in.
    void tapRing(int i) { click({slotX(i), 0.0f}); }
};

TEST_F(QuickTapTest, TheHitFollowsHowEarlyTheLastRingWasTapped) {
    // The strength is 2 minus the loaded part, held at 1.5: 0.75 gives 1.25, while anything up to
    // 0.5 gives the full 1.5.
    EXPECT_FLOAT_EQ(GameQuickTap::effectivenessOf(0.0f), 1.5f);
    EXPECT_FLOAT_EQ(GameQuickTap::effectivenessOf(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(GameQuickTap::effectivenessOf(0.75f), 1.25f);
    EXPECT_FLOAT_EQ(GameQuickTap::effectivenessOf(0.8f), 1.2f);
    EXPECT_FLOAT_EQ(GameQuickTap::effectivenessOf(1.0f), 1.0f);

    struct Case {
        float tapAt;  ///< seconds into the 1 s loading of the last ring
        float effectiveness;
    };
    const Case cases[] = {{0.1f, 1.5f}, {0.45f, 1.5f}, {0.75f, 1.25f}, {0.8f, 1.2f}, {0.95f, 1.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapAt);
        world().loadSceneNow("Battle");
        frames(1);
        // Drops earlier messages, so that the last info line below belongs to this case.
        clearLog();
        startRings(1);
        const int only = shownRings()[0];
        // The press is seen a frame after it is made.
        seconds(c.tapAt - 1.0f / 60.0f);
        tapRing(only);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].report, "Attack");
        // A frame is about 0.017 of the 1 s loading, so 0.02 forgives a tap seen one frame off.
        EXPECT_NEAR(reports()[0].effectiveness, c.effectiveness, 0.02f);
        EXPECT_TRUE(ring(only).get<Animator>()->isInState("PawAttack"));
        EXPECT_FALSE(quickTap().isRun);
        const auto info = logged(spdlog::level::info);
        ASSERT_FALSE(info.empty());
        // rfind with position 0 tests for a prefix; the value after it is left open.
        EXPECT_EQ(info.back().rfind("VSModel.ATTACK_EFFECTIVNESS_HERO: ", 0), 0u) << info.back();
        seconds(1.1f);
        EXPECT_FALSE(quickTapObject().activeSelf());
        EXPECT_EQ(reports().size(), 1u) << "the tapped ring's loading reports nothing";
    }
}

TEST_F(QuickTapTest, OnlyTheLastRingTappedSetsTheStrength) {
    startRings(3);
    const auto rings = shownRings();
    tapRing(rings[0]);
    tapRing(rings[1]);
    EXPECT_TRUE(reports().empty());
    seconds(0.6f);  // with the two taps before and the two frames of this one: 0.7 s into the loading
    tapRing(rings[2]);
    ASSERT_EQ(reports().size(), 1u);
    // 2 - 0.7 = 1.3. The two early taps alone would have given 1.5, so they left no mark on the
    // result.
    EXPECT_NEAR(reports()[0].effectiveness, 1.3f, 0.02f);
}

TEST_F(QuickTapTest, ARingLeftToFillIsOneMissAndTheStrengthStaysAsItWas) {
    struct Case {
        const char* what;
        int rings;
        int tapped;
        bool tapTheFirstTwice;
    };
    const Case cases[] = {
        {"three rings, two tapped", 3, 2, false},
        {"seven rings filling in the same frame", 7, 0, false},
        {"the same ring tapped twice counts once", 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().loadSceneNow("Battle");
        frames(1);
        VSModel::ATTACK_EFFECTIVNESS_HERO = 0.7f;
        startRings(c.rings);
        const auto rings = shownRings();
        for (int i = 0; i < c.tapped; ++i) tapRing(rings[i]);
        if (c.tapTheFirstTwice) tapRing(rings[0]);
        EXPECT_TRUE(reports().empty());
        // Outlasts the 1 s loading, so that every untapped ring has filled.
        seconds(1.2f);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].report, "MissAttack");
        EXPECT_FLOAT_EQ(VSModel::ATTACK_EFFECTIVNESS_HERO, 0.7f);
    }
}

TEST_F(QuickTapTest, ATapBesideTheRingsOrOnAnotherColliderDoesNothing) {
    startRings(1);
    // The rings lie at y = 0 with a radius of 0.5, so this point is clear of them whichever slot
    // was drawn.
    click({0.0f, 3.0f});
    click({0.0f, -3.0f});  // the decoy's collider has no "Enemy" tag
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(quickTap().currentPointsNumber, 1);
}

TEST_F(QuickTapTest, APausedBattleHoldsTheRingsAndTakesNoTaps) {
    startRings(2);
    const auto rings = shownRings();
    seconds(0.3f);
    timeScale() = 0.0f;
    // Read after the pause begins, so the ring must stand at exactly this point 300 frames later.
    const float loaded = ring(rings[0]).get<Animator>()->normalizedTime();
    for (int i = 0; i < 5; ++i) tapRing(rings[0]);
    frames(300);
    EXPECT_EQ(quickTap().currentPointsNumber, 2) << "a press on the pause menu is no tap";
    EXPECT_FLOAT_EQ(ring(rings[0]).get<Animator>()->normalizedTime(), loaded);
    EXPECT_TRUE(reports().empty());
    timeScale() = 1.0f;
    tapRing(rings[0]);
    tapRing(rings[1]);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "Attack");
    // Loading stood at 0.3 s and the two taps add four frames, about 0.37 s in all: still within
    // the half that gives 1.5.
    EXPECT_NEAR(reports()[0].effectiveness, 1.5f, 1e-4f);
}

TEST_F(QuickTapTest, TheVSPowerCancelsTheRoundAndTheRingsThatFillLaterSayNothing) {
    startRings(4);
    seconds(0.2f);
    quickTap().CancelGame();
    EXPECT_EQ(powerAttacks(), 1);
    EXPECT_FALSE(quickTap().isRun);
    // 0.2 s before the cancel and 0.9 s after make 1.1 s, past the end of loading, while the 1 s
    // exit is still running.
    seconds(0.9f);  // the rings fill up while the game hides
    EXPECT_TRUE(reports().empty());
    seconds(0.2f);
    EXPECT_FALSE(quickTapObject().activeSelf());
}

TEST_F(QuickTapTest, EachBucketDrawsItsRingCountOncePerBattle) {
    struct Row {
        Level level;
        int low, high;
    };
    const Row rows[] = {{Level::veryEasy, 1, 3}, {Level::easy, 1, 4},     {Level::normal, 3, 4},
                        {Level::hard, 4, 6},     {Level::veryHard, 5, 6}, {Level::impossible, 6, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.level));
        level(row.level);
        std::set<int> drawn;
        // Enough battles for each count in the range to turn up. With an even draw, a given one of
        // easy's four counts would be missing about once in 100,000 runs, as 0.75 to the power of
        // 40 is about 0.00001.
        for (int battle = 0; battle < 40; ++battle) {
            world().loadSceneNow("Battle");
            frames(1);
            // Not startRings(), which would replace the drawn count that is checked here.
            startRound(quickTapObject());
            const int count = quickTap().pointsNumber;
            drawn.insert(count);
            EXPECT_EQ(shownRings().size(), static_cast<size_t>(count));
            EXPECT_EQ(quickTap().currentPointsNumber, count);
            // The next round of the same battle shows as many rings, in slots drawn afresh.
            quickTap().CloseGame();
            seconds(1.1f);
            startRound(quickTapObject());
            EXPECT_EQ(shownRings().size(), static_cast<size_t>(count));
        }
        std::set<int> expected;
        for (int n = row.low; n <= row.high; ++n) expected.insert(n);
        // Equal sets prove both things: no count outside the range and none inside it left out.
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(QuickTapTest, EveryRoundShowsDistinctSlotsAndStartsThemLoadingTogether) {
    std::set<int> seen;
    for (int round = 0; round < 30; ++round) {
        // Its check on the number of shown rings is also the check for distinct slots: a slot
        // drawn twice would show only two rings.
        startRings(3);
        const auto rings = shownRings();
        for (int i : rings) {
            seen.insert(i);
            EXPECT_TRUE(ring(i).get<Animator>()->isInState("Loading"));
            EXPECT_FLOAT_EQ(ring(i).get<Animator>()->normalizedTime(),
                            ring(rings[0]).get<Animator>()->normalizedTime());
        }
        quickTap().CloseGame();
        seconds(1.1f);
    }
    // With three of seven slots a round, 30 rounds leave a given slot unseen only by a very rare
    // chance.
    EXPECT_EQ(seen.size(), static_cast<size_t>(slots)) << "every slot comes up";
}

TEST_F(QuickTapTest, TheCutOffRingFillsOverTwoSecondsUnlessPausedAndThenLosesTheRound) {
    startRings(1);
    Object& holder = ring(shownRings()[0]);
    auto& cut = holder.add<ProgressCircleController>();
    // Lets the added controller start before it is reset.
    frames(1);
    cut.Reset();
    EXPECT_FLOAT_EQ(cut.currentValue, 1.0f);
    cut.StartProgress();
    seconds(0.5f);
    // The value runs from 1 to 0 in 2 s, so a quarter is gone after 0.5 s.
    EXPECT_NEAR(cut.currentValue, 0.75f, 0.02f);
    timeScale() = 0.0f;
    frames(300);
    EXPECT_NEAR(cut.currentValue, 0.75f, 0.02f) << "a paused battle holds the ring";
    EXPECT_TRUE(reports().empty());
    timeScale() = 1.0f;
    // The ring's own loading is about half done and would report a miss first; at speed 0 it never
    // reaches its closing event.
    holder.get<Animator>()->speed = 0.0f;  // only the cut-off ring runs out here
    // The remaining 0.75 takes 1.5 s, with a little to spare.
    seconds(1.6f);
    EXPECT_FLOAT_EQ(cut.currentValue, 0.0f);
    EXPECT_FALSE(cut.isRun);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "MissAttack");
}

}  // namespace
}  // namespace zarn::test
