// The slider game in a scene of the test's own: the range and speed of each difficulty, the strength of a tap by
// where the arrow stands, the time-out, a cancel, and a paused battle that neither runs out nor takes taps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SweepsFixture.h"
#include "core/scenes/ButtonClick.h"
#include "platform/animation/Animation.h"
#include "platform/render/SpriteRenderer.h"
#include "vs/sweeps/GameSliderTimingController.h"
#include "vs/sweeps/SliderTiming.h"

namespace zarn::test {
namespace {

using Bucket = VSDifficultLevel::gamesDifficultLevel;

// Base of the slider tests. A test picks the difficulty with level(), then calls makeGame() and
// startRound() in that order, and reads the outcome from reports(), where the round's report name
// and the attack strength are kept.
class SliderGame : public SweepsFixture {
protected:
    /// The game, inactive until its round, with a full range 4 units wide (2 each side of x = 0).
    void makeGame() {
        // The arrow's clip does not play on awake, so it is the round that sets it moving. The
        // range picture is 400 pixels over 4 units, which gives the 2-unit half-width used in the
        // sums below.
        build(R"(<object name="Container">
  <object name="SliderGame" active="false"><GameSliderTimingController/><AudioSource/>
    <object name="SliderTiming"><SliderTiming/>
      <object name="SliderArrow" at="0 1"><Animation clips="Arrow" playOnAwake="false"/></object>
      <object name="WinRange"><SpriteRenderer sprite="Test/range"/></object>
    </object>
  </object>
</object>)");
    }
    // Looks the game up by path on each call and uses the result unchecked, so makeGame() must
    // have run. It also finds the game while it is inactive, which startRound() relies on.
    Object& gameObject() { return *world().findPath("Container/SliderGame"); }
    GameSliderTimingController& game() { return *gameObject().get<GameSliderTimingController>(); }
    SliderTiming& slider() { return *gameObject().child("SliderTiming")->get<SliderTiming>(); }
    Object& arrow() { return *gameObject().child("SliderTiming/SliderArrow"); }

    /// Activates the game as the battle does and waits until its round runs.
    void startRound() {
        // Activation begins a show wait of roughly half a second, and isRun turns true at its end.
        // Polling a frame at a time stops close to the round's first frame, and the cap of ten
        // frames keeps a game that never starts from hanging the test.
        gameObject().setActive(true);
        seconds(0.45f);
        for (int i = 0; i < 10 && !game().isRun; ++i) frames(1);
        ASSERT_TRUE(game().isRun);
    }
    /// Holds the arrow at a world x (its clip stopped) and taps once.
    void tapWithArrowAt(float x) {
        // The clip has to stop first, or it would move the arrow off the chosen x before the tap
        // is judged. The place of the click does not matter here; the arrow's x decides.
        slider().StopSlider();
        arrow().transform().setPosition(glm::vec3(x, 1.0f, 0.0f));
        click({3.0f, -3.0f});
    }
};

// One row per difficulty: the arrow clip's speed, the part of the 2-unit half-width that is kept,
// and the round's limit in seconds.
struct TableCase {
    Bucket bucket;
    float speed;
    float kept;
    float limit;
};

class SliderTable : public SliderGame, public ::testing::WithParamInterface<TableCase> {};

// Checks the set-up of one difficulty and then lets the round run out untouched, so the same row
// also proves the time limit.
TEST_P(SliderTable, EachDifficultyNarrowsTheRangeSpeedsTheArrowAndShortensTheRound) {
    const TableCase& c = GetParam();
    level(c.bucket);
    makeGame();
    startRound();
    EXPECT_FLOAT_EQ(slider().winRangeBase, 2.0f);
    EXPECT_FLOAT_EQ(slider().winRangeValue, c.kept);
    const Sprite& range = *gameObject().child("SliderTiming/WinRange")->get<SpriteRenderer>()->sprite;
    // At normal 0.6 is kept: the width is 400 x 0.6 = 240 pixels and the left edge 200 x 0.4 = 80,
    // so the cut runs from 80 to 320 around the centre at 200.
    EXPECT_NEAR(range.rect().width, 400.0f * c.kept, 1e-3f) << "the range is drawn at its kept width";
    EXPECT_NEAR(range.rect().x, 200.0f * (1.0f - c.kept), 1e-3f) << "around the picture's centre";
    // The pivot must stay in the middle of the cut, or the narrower picture would be drawn off the
    // centre by which taps are judged.
    EXPECT_EQ(range.normalizedPivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(slider().arrowAnimation()->speed, c.speed);
    EXPECT_TRUE(slider().arrowAnimation()->isPlaying());
    EXPECT_FLOAT_EQ(game().timeLimit, c.limit);

    // Untouched, the round runs to its limit and ends as a single miss.
    seconds(c.limit - 0.1f);
    EXPECT_TRUE(reports().empty()) << "before the limit";
    // Goes from 0.1 s before the limit to 0.05 s after it, so the miss must fall within that gap.
    seconds(0.15f);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "MissAttack");
    EXPECT_FALSE(slider().arrowAnimation()->isPlaying()) << "the arrow stops at the time-out";
    seconds(1.1f);
    EXPECT_FALSE(gameObject().activeSelf()) << "hidden a second later";
    EXPECT_FLOAT_EQ(arrow().transform().position().x, -2.0f) << "the arrow back at the left end";
    EXPECT_EQ(reports().size(), 1u);
}

// From veryEasy to impossible the arrow gets faster and the range narrower, while the two easiest
// levels share the 5-second limit. The generator names each case by its enum number, because test
// names may hold no spaces or signs.
INSTANTIATE_TEST_SUITE_P(
    Buckets, SliderTable,
    ::testing::Values(TableCase{Bucket::veryEasy, 0.7f, 0.8f, 5.0f}, TableCase{Bucket::easy, 0.8f, 0.7f, 5.0f},
                      TableCase{Bucket::normal, 1.0f, 0.6f, 4.0f}, TableCase{Bucket::hard, 1.2f, 0.5f, 3.0f},
                      TableCase{Bucket::veryHard, 1.4f, 0.4f, 2.0f}, TableCase{Bucket::impossible, 1.8f, 0.3f, 1.5f}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.bucket)); });

// One tap: where the arrow stands, given as a signed part of the kept half-width, and the report
// and strength expected from it.
struct TapCase {
    const char* name;
    float xOfKept;  ///< the arrow's x as a part of the kept half-width b
    const char* report;
    float effectiveness;  ///< after the report (a miss leaves the 1 it was)
};

class SliderTap : public SliderGame, public ::testing::WithParamInterface<TapCase> {};

// The strength comes from e = 1 - |x| / b. From 0.9 up it is a super attack at 1.5, from 0 up an
// attack at e + 0.5, and below 0 a miss. At a fifth of b, x is 0.24 and e is 0.8, so the attack
// has strength 1.3.
TEST_P(SliderTap, TheArrowsPlaceDecidesTheRound) {
    const TapCase& c = GetParam();
    level(Bucket::normal);  // b = 2 x 0.6 = 1.2
    makeGame();
    startRound();
    tapWithArrowAt(c.xOfKept * 1.2f);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, std::string(c.report));
    EXPECT_NEAR(reports()[0].effectiveness, c.effectiveness, 1e-4f);
    EXPECT_FALSE(game().isRun);

    click({0.0f, 0.0f});
    // Five seconds outlast the normal limit of 4, so a timer still running after the tap would
    // show up as a second report.
    seconds(5.0f);
    EXPECT_EQ(reports().size(), 1u) << "one tap a round, and no time-out after it";
}

// The places sit close to each limit: 0.08 and 0.12 on either side of the super attack's edge, and
// 1.0 and 1.001 at the end of the range. The exact edge still hits, at the lowest strength of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Places, SliderTap,
    ::testing::Values(TapCase{"Centre", 0.0f, "SuperAttack", 1.5f}, TapCase{"NearCentre", 0.05f, "SuperAttack", 1.5f},
                      TapCase{"LeftOfCentre", -0.08f, "SuperAttack", 1.5f},
                      TapCase{"JustOutsideSuper", 0.12f, "Attack", 1.38f}, TapCase{"Fifth", 0.2f, "Attack", 1.3f},
                      TapCase{"Half", -0.5f, "Attack", 1.0f}, TapCase{"RightEdge", 1.0f, "Attack", 0.5f},
                      TapCase{"LeftEdge", -1.0f, "Attack", 0.5f}, TapCase{"HairOutside", 1.001f, "MissAttack", 1.0f},
                      TapCase{"FarLeft", -1.6f, "MissAttack", 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the arrow is really sweeping when the tap comes, unlike in the table of places, where it is
// stopped by hand first.
TEST_F(SliderGame, TheTapFreezesTheArrowWhereItWasSeenAndJudgesThatPlace) {
    level(Bucket::veryEasy);
    makeGame();
    startRound();
    EXPECT_NEAR(arrow().transform().position().x, -2.0f, 0.05f) << "the sweep starts at the range's left end";
    seconds(0.3f);
    const float before = arrow().transform().position().x;
    EXPECT_GT(before, -2.0f) << "the arrow sweeps";
    // The button is pressed and not released, and the report is there one frame later, so the
    // press is what counts.
    mouseDown({0.0f, 0.0f});
    frames(1);
    ASSERT_EQ(reports().size(), 1u);
    const float x = arrow().transform().position().x;
    frames(10);
    EXPECT_FLOAT_EQ(arrow().transform().position().x, x) << "frozen";
    const float b = 1.6f;  // 2 x 0.8
    // The expectation is worked out from the place where the arrow froze, so the test does not
    // depend on the exact shape of the clip. It must follow the same rule as the game.
    const float e = (b - std::abs(x)) / b;
    const char* expected = e < 0.0f ? "MissAttack" : e >= 0.9f ? "SuperAttack" : "Attack";
    EXPECT_EQ(reports()[0].report, expected) << "the arrow at " << x;
    if (e >= 0.0f) {
        EXPECT_NEAR(reports()[0].effectiveness, e >= 0.9f ? 1.5f : e + 0.5f, 1e-4f);
    }
}

TEST_F(SliderGame, ATapInTheFrameOfTheTimeOutIsNotJudged) {
    level(Bucket::impossible);
    makeGame();
    startRound();
    slider().StopSlider();
    arrow().transform().setPosition(glm::vec3(0.0f, 1.0f, 0.0f));  // a tap here would be a super attack
    // Half a frame is left at 60 frames a second, so the next step carries the timer past the
    // limit in the same frame as the press. The arrow is at the centre, so a miss can only come
    // from the time-out.
    game().timer = game().timeLimit - 0.5f / 60.0f;                // the limit falls in the next frame
    mouseDown({0.0f, 0.0f});
    frames(1);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "MissAttack");
    mouseUp({0.0f, 0.0f});
    frames(2);
    click({0.0f, 0.0f});
    EXPECT_EQ(reports().size(), 1u) << "a single miss";
}

TEST_F(SliderGame, APausedBattleNeitherRunsOutNorTakesTapsAndTheResumingPressIsNoTap) {
    level(Bucket::impossible);
    makeGame();
    startRound();
    const float x = arrow().transform().position().x;
    timeScale() = 0.0f;
    // Ten seconds are far beyond the 1.5-second limit, so a timer that ignored the time scale
    // would have reported a miss.
    seconds(10.0f);
    EXPECT_TRUE(reports().empty()) << "the clock stands while paused";
    EXPECT_FLOAT_EQ(arrow().transform().position().x, x) << "and so does the arrow";
    for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(4, 3), glm::vec2(-2, -1)}) click(at);  // presses on the menu
    EXPECT_TRUE(reports().empty()) << "presses on the pause menu are no taps";

    // The press that resumes the battle (the menu's button sets the time scale back within that frame).
    mouseDown({4.0f, 3.0f});
    timeScale() = 1.0f;
    // Within this one frame the battle is running again and the press is new, so a look at the
    // time scale alone could not tell this press from a tap.
    frames(1);
    mouseUp({4.0f, 3.0f});
    frames(1);
    EXPECT_TRUE(reports().empty()) << "the resuming press is no tap";
    EXPECT_TRUE(game().isRun);

    tapWithArrowAt(0.0f);
    ASSERT_EQ(reports().size(), 1u) << "the next press is the tap";
    EXPECT_EQ(reports()[0].report, "SuperAttack");
}

TEST_F(SliderGame, APressOnAButtonIsTheButtonsAndNotTheTap) {
    // The component type has to be registered before the markup below can create a ButtonClick by
    // name.
    ComponentType::add<ButtonClick>("ButtonClick");
    build(R"(<object name="ButtonPause" at="5 3"><ButtonClick/><BoxCollider size="1 1"/></object>)");
    level(Bucket::normal);
    makeGame();
    startRound();
    slider().StopSlider();
    arrow().transform().setPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    // The button's box covers 4.5 to 5.5 by 2.5 to 3.5, so this click lands on it, and the next
    // one, at (-3, 2), is well clear of it.
    click({5.2f, 2.9f});  // by mouse the button clicks only as the press ends: the press itself must not count
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(game().isRun);
    click({-3.0f, 2.0f});
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "SuperAttack");
}

TEST_F(SliderGame, APauseDoesNotShortenTheRound) {
    level(Bucket::impossible);
    makeGame();
    startRound();
    seconds(1.0f);
    timeScale() = 0.0f;
    // The pause is twice as long as the whole round, and 1.0 + 0.3 s of play still leave it
    // running. Another 0.3 s make 1.6 and pass the limit of 1.5.
    seconds(3.0f);
    timeScale() = 1.0f;
    seconds(0.3f);
    EXPECT_TRUE(reports().empty()) << "1.3 s of play of the 1.5 s";
    seconds(0.3f);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "MissAttack");
}

TEST_F(SliderGame, TheVSPowerCancelsTheRoundWithoutAReport) {
    level(Bucket::normal);
    makeGame();
    startRound();
    // Cancelling starts the VS-power attack and ends the round at once; the six seconds after it
    // go beyond the normal limit of 4.
    game().CancelGame();
    EXPECT_EQ(powerAttacks(), 1) << "the hero's VS-power attack starts";
    EXPECT_FALSE(game().isRun);
    click({0.0f, 0.0f});
    seconds(6.0f);
    EXPECT_TRUE(reports().empty()) << "no tap, miss or time-out after a cancel";
    EXPECT_FALSE(gameObject().activeSelf());
}

TEST_F(SliderGame, ACancelWhileShowingNeverStartsTheRound) {
    level(Bucket::normal);
    makeGame();
    gameObject().setActive(true);
    // 0.2 s falls inside the show wait, before isRun is set, so startRound() cannot be used here.
    // After 0.4 s more the round would have been running if the cancel had been forgotten.
    seconds(0.2f);
    game().CancelGame();
    seconds(0.4f);
    EXPECT_FALSE(gameObject().activeSelf()) << "the show wait ends in the reset";
    EXPECT_FALSE(game().isRun);
    EXPECT_TRUE(reports().empty());
}

// Plays the same game object twice, so anything left over from the first round, such as the timer
// or the arrow's place, would show in the second.
TEST_F(SliderGame, EveryRoundStartsAgainFromTheLeft) {
    level(Bucket::normal);
    makeGame();
    for (int round = 0; round < 2; ++round) {
        startRound();
        EXPECT_NEAR(arrow().transform().position().x, -2.0f, 0.1f) << "round " << round;
        EXPECT_LT(game().timer, 0.1f) << "round " << round;
        tapWithArrowAt(0.6f);
        // The reset hides the game about a second after the tap, and it must be over before
        // startRound() can activate the game again.
        seconds(1.1f);
        EXPECT_FALSE(gameObject().activeSelf());
    }
    ASSERT_EQ(reports().size(), 2u);
    // An arrow at 0.6 of a half-width of 1.2 gives e = 0.5 and so a strength of 1.0.
    EXPECT_NEAR(reports()[1].effectiveness, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace zarn::test
