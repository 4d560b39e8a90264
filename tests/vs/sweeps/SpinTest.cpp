// The spin game in a scene of the test's own: the angle of the finger, clockwise filling and its table, the drain,
// the point that turns by itself, the super attack, the miss, the slow time-out and its strength, a cancel, a
// paused battle, and the bar that grows from its middle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SweepsFixture.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "vs/sweeps/BarSpinGameScript.h"
#include "vs/sweeps/GameSpinController.h"
#include "vs/sweeps/Spinner.h"

namespace zarn::test {
namespace {

using Bucket = VSDifficultLevel::gamesDifficultLevel;

// A finger's place with the angle it should give, in degrees counter-clockwise from straight up,
// and whether it lies right of the centre. Screen y grows upwards here, so 460 is above the
// centre.
struct AngleCase {
    const char* name;
    glm::vec2 finger;  ///< screen pixels, the centre at (640, 360)
    float angle;
    bool right;
};

class SpinAngle : public ::testing::TestWithParam<AngleCase> {};

// The angle stays below 360 and is not signed: one pixel right of the top is 360 - 0.573 =
// 359.427. The side comes back through the reference argument, and a finger exactly above or below
// the centre does not count as right.
TEST_P(SpinAngle, RunsCounterClockwiseFromStraightUp) {
    bool right = false;
    EXPECT_NEAR(Spinner::angleAround({640, 360}, GetParam().finger, right), GetParam().angle, 1e-3f);
    EXPECT_EQ(right, GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SpinAngle,
    ::testing::Values(AngleCase{"Up", {640, 460}, 0.0f, false}, AngleCase{"Left", {540, 360}, 90.0f, false},
                      AngleCase{"Down", {640, 260}, 180.0f, false}, AngleCase{"Right", {740, 360}, 270.0f, true},
                      AngleCase{"UpRight", {740, 460}, 315.0f, true}, AngleCase{"DownLeft", {540, 260}, 135.0f, false},
                      AngleCase{"JustRightOfUp", {641, 460}, 359.427f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Base of the spin tests. The finger is moved by drag() or circles(), which step the world one
// frame per move, so the bar's value can be worked out from degrees turned and frames passed. A
// test sets level(), then calls makeGame() and startRound().
class SpinGame : public SweepsFixture {
protected:
    void content() override {
        // The base's content is written first and then the controller that makeGame() names for
        // the background. Its one state borrows the clip the slider's arrow uses, since it is the
        // animator's speed that is tested.
        SweepsFixture::content();
        write(
            "BgSpin.xml",
            R"(<controller><layer name="Base" default="Turn"><state name="Turn" clip="Arrow"/></layer></controller>)");
    }
    /// The game, inactive until its round, with its spinner at the world's origin (the screen's middle).
    void makeGame() {
        // The spinner sits at the origin, so around() can give finger places without an offset.
        // The point starts 1.5 above it, which is the radius used when its place is checked.
        build(R"(<object name="Container">
  <object name="SpinGame" active="false"><GameSpinController/><AudioSource/>
    <object name="Spinner"><Spinner colorLight="#ffcc88"/>
      <object name="spinPointContainer"><object name="point" at="0 1.5"/></object>
    </object>
    <object name="bgContainer"><Animator controller="BgSpin"/></object>
    <object name="bgLight"><SpriteRenderer sprite="Test/light"/></object>
    <object name="PowerBarSpinGame" at="0 -3"><BarSpinGameScript/>
      <object name="BarTexture"><SpriteRenderer sprite="Test/bar"/></object>
    </object>
  </object>
</object>)");
    }
    Object& gameObject() { return *world().findPath("Container/SpinGame"); }
    GameSpinController& game() { return *gameObject().get<GameSpinController>(); }
    Spinner& spinner() { return *gameObject().child("Spinner")->get<Spinner>(); }
    BarSpinGameScript& bar() { return *gameObject().child("PowerBarSpinGame")->get<BarSpinGameScript>(); }
    float value() { return bar().CurrentValue; }
    /// Where the point (1.5 above the spinner's centre at rest) stands.
    glm::vec2 pointAt() {
        // Reads the world position, so the turning of the container above the point is included.
        return glm::vec2(gameObject().child("Spinner/spinPointContainer/point")->transform().position());
    }

    void startRound() {
        gameObject().setActive(true);
        seconds(0.5f);
        while (!game().isRun) frames(1);
    }
    /// A world point on a circle of radius 2 around the spinner, `degrees` counter-clockwise from straight up.
    static glm::vec2 around(float degrees) {
        // The x is negated because counter-clockwise from the top leads to the left: 90 degrees
        // gives (-2, 0).
        const float a = glm::radians(degrees);
        return {-2.0f * std::sin(a), 2.0f * std::cos(a)};
    }
    /// Presses at `from` degrees and moves one step a frame to `to`, then holds there.
    void drag(float from, float to, float step) {
        // The press takes a frame of its own, which drains the bar but gains nothing.
        mouseDown(around(from));
        frames(1);
        const float dir = to < from ? -1.0f : 1.0f;
        // The angles are compared as plain numbers with no wrap, so a falling angle is clockwise.
        // The small tolerance keeps the last step from being lost to rounding: 350 to 190 by 10
        // makes 16 moves. The button stays down afterwards.
        for (float a = from + dir * step; dir * (to - a) >= -1e-3f; a += dir * step) {
            mouseMove(around(a));
            frames(1);
        }
    }
    /// Full clockwise circles from straight up, 10 degrees a frame (36 frames a circle).
    void circles(int n) {
        mouseDown(around(0));
        frames(1);
        // Ends early when the round does, so a super attack partway through a circle stops the
        // turning.
        for (int i = 1; i <= 36 * n && game().isRun; ++i) {
            mouseMove(around(-10.0f * static_cast<float>(i)));
            frames(1);
        }
    }
};

struct RiseCase {
    Bucket bucket;
    float rise;
    float limit;
};

class SpinRise : public SpinGame, public ::testing::WithParamInterface<RiseCase> {};

// The bar gains the rise for each degree turned clockwise and loses 0.1 each frame. At normal, 160
// degrees give 4.8 and 17 frames take 1.7, so the bar ends 3.1 higher; at impossible the same turn
// loses 0.9.
TEST_P(SpinRise, TurningClockwiseFillsTheBarByTheDegreeAndItDrainsByTheFrame) {
    level(GetParam().bucket);
    makeGame();
    startRound();
    EXPECT_FLOAT_EQ(spinner().increaseFactor, GetParam().rise);
    EXPECT_FLOAT_EQ(game().timeLimit, GetParam().limit);
    const float v0 = value();
    // From just right of the top down to just right of the bottom: 160 degrees clockwise on one side, 16 frames
    // of moving after the frame of the press.
    drag(350.0f, 190.0f, 10.0f);
    // 17 frames are the press and the 16 moves. The drag stays on the right half, so no move is
    // lost to a change of side.
    EXPECT_NEAR(value(), v0 + 160.0f * GetParam().rise - 0.1f * 17, 1e-3f);

    // Back the other way, counter-clockwise: nothing gained while it keeps draining.
    const float v1 = value();
    // The finger was left at 190, and these 16 moves take it back up to 350 with the button still
    // down.
    for (float a = 200.0f; a <= 350.0f; a += 10.0f) {
        mouseMove(around(a));
        frames(1);
    }
    EXPECT_NEAR(value(), v1 - 0.1f * 16, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Buckets, SpinRise,
                         ::testing::Values(RiseCase{Bucket::veryEasy, 0.05f, 6.0f}, RiseCase{Bucket::easy, 0.04f, 5.0f},
                                           RiseCase{Bucket::normal, 0.03f, 4.0f}, RiseCase{Bucket::hard, 0.02f, 3.0f},
                                           RiseCase{Bucket::veryHard, 0.01f, 2.0f},
                                           RiseCase{Bucket::impossible, 0.005f, 1.5f}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.bucket)); });

// A move that changes sides of the vertical is not counted, as the angle jumps there between 0 and
// 360. So 34 of the 36 moves count, 340 degrees: 10.2 gained at normal less 3.7 drained over 37
// frames.
TEST_F(SpinGame, ACircleGainsLessThanItsDegreesForTheTwoCrossingsOfTheVertical) {
    level(Bucket::normal);
    makeGame();
    startRound();
    const float v0 = value();
    circles(1);
    // 36 moves a circle, of which the crossings at the top and at the bottom gain nothing.
    EXPECT_NEAR(value(), v0 + 340.0f * 0.03f - 0.1f * 37, 1e-3f);
}

TEST_F(SpinGame, AtVeryEasyAboutThreeTurnsFillTheBarToASingleSuperAttack) {
    level(Bucket::veryEasy);
    makeGame();
    startRound();
    // A circle nets 340 x 0.05 - 3.6 = 13.4, so three bring the bar from about 50 to about 90 and
    // it fills during the fourth.
    circles(4);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "SuperAttack");
    EXPECT_FLOAT_EQ(reports()[0].effectiveness, 1.5f);
    EXPECT_FALSE(spinner().isRun);
    // The slow timer needs at most about 24 s at this level, so 30 s are enough to show that it
    // was stopped.
    seconds(30.0f);
    EXPECT_EQ(reports().size(), 1u) << "the timer reports nothing after the end";
}

TEST_F(SpinGame, AtImpossibleTheSameTurnsDoNotEvenHoldTheBar) {
    level(Bucket::impossible);
    makeGame();
    startRound();
    // Each circle gains 1.7 and drains 3.6. The three take under two seconds, too short for the
    // time-out, so no report is due yet.
    circles(3);
    EXPECT_LT(value(), 50.0f);
    EXPECT_TRUE(reports().empty());
}

TEST_F(SpinGame, AStillFingerNeitherGainsNorTurnsThePointAndALiftedOneLetsItTurnOnByItself) {
    level(Bucket::veryEasy);
    makeGame();
    startRound();
    // Leaves the finger pressed at 280 degrees, on the right and a little above the centre, for
    // the still part of the test.
    drag(350.0f, 280.0f, 10.0f);
    EXPECT_FLOAT_EQ(spinner().lastAngle, 280.0f);
    const float v0 = value();
    frames(30);  // held still
    EXPECT_FLOAT_EQ(spinner().lastAngle, 280.0f);
    EXPECT_NEAR(value(), v0 - 3.0f, 1e-3f) << "only the drain";
    // The point is read after the 30 still frames, when it has settled at the finger's angle on
    // its own radius of 1.5.
    const glm::vec2 rest = pointAt();
    EXPECT_NEAR(rest.x, 1.5f * -std::sin(glm::radians(280.0f)), 1e-3f) << "the point has come to rest at the finger";
    EXPECT_NEAR(rest.y, 1.5f * std::cos(glm::radians(280.0f)), 1e-3f);

    mouseUp(around(280.0f));
    frames(1);
    const float v = value();
    const float a = spinner().lastAngle;
    frames(1);
    // With the bar near 50 this is about 5 degrees a frame. The turn uses the value from before
    // the frame's drain: the 0.1 drained would shift the angle by 0.01, more than the tolerance
    // allows.
    EXPECT_NEAR(spinner().lastAngle, a - v / 10.0f, 1e-3f) << "a tenth of the bar in degrees a frame";
    frames(100);
    // A hundred frames at nearly 5 degrees take the angle from 280 to well below zero, so code
    // that reads lastAngle cannot expect it to lie between 0 and 360.
    EXPECT_LT(spinner().lastAngle, 0.0f) << "on clockwise, past the top and on, never wrapped";
    EXPECT_GT(glm::distance(pointAt(), rest), 0.5f) << "the point has turned on";
}

TEST_F(SpinGame, AnEmptyBarIsASingleMiss) {
    level(Bucket::veryEasy);
    makeGame();
    startRound();
    VSModel::ATTACK_EFFECTIVNESS_HERO = 0.8f;
    // The bar starts at 50 and loses 0.1 a frame, so it is empty after 500 frames, or 8.33 s. The
    // waits stop at 8.0 and 8.5 s, well before the timer's 18 s or more at this level.
    seconds(8.0f);
    EXPECT_TRUE(reports().empty()) << "50 drains in 500 frames";
    seconds(0.5f);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "MissAttack");
    EXPECT_FLOAT_EQ(VSModel::ATTACK_EFFECTIVNESS_HERO, 0.8f) << "a miss leaves the strength as it was";
    seconds(1.1f);
    // The reset follows about a second after the miss and puts the bar, the point and the light
    // back for the next round.
    EXPECT_FALSE(gameObject().activeSelf());
    EXPECT_FLOAT_EQ(value(), 50.0f) << "the bar back to its middle";
    EXPECT_NEAR(pointAt().x, 0.0f, 1e-4f) << "the point back to the top";
    EXPECT_NEAR(pointAt().y, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(gameObject().child("bgLight")->get<SpriteRenderer>()->color.a, 1.0f);
    seconds(30.0f);
    EXPECT_EQ(reports().size(), 1u);
}

TEST_F(SpinGame, TheLightAndTheBackgroundFollowTheBar) {
    level(Bucket::normal);
    makeGame();
    startRound();
    frames(2);
    const float v = value();
    const auto& light = gameObject().child("bgLight")->get<SpriteRenderer>()->color;
    // A bar at 49.8 gives an alpha of 0.498 and a background speed of 0.508. The extra 0.01 keeps
    // the background moving, if barely, when the bar is empty.
    EXPECT_NEAR(light.a, v / 100.0f, 1e-4f);
    EXPECT_EQ(Color(light.r, light.g, light.b, 1), *Color::parse("#ffcc88")) << "the light takes the spinner's colour";
    EXPECT_NEAR(gameObject().child("bgContainer")->get<Animator>()->speed, v / 100.0f + 0.01f, 1e-4f);
}

// The difficulty and its limit. The round really lasts three to four times the limit, as the test
// below works out.
struct TimeOutCase {
    Bucket bucket;
    float limit;
};

class SpinTimeOut : public SpinGame, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(SpinTimeOut, TheSlowTimerEndsTheRoundWithTheBarsStrength) {
    level(GetParam().bucket);
    makeGame();
    startRound();
    const double started = world().time().time;
    // The bound of 60 s ends the loop if no report ever comes; the longest case should take about
    // 24 s.
    while (reports().empty() && world().time().time < started + 60.0) {
        // Set again before each frame, which keeps the bar from emptying and ending the round as a
        // miss. The strength of 1.3 expected below matches 80 percent plus 0.5.
        bar().CurrentValue = 80.1f;  // held at 80 by the step's drain
        frames(1);
    }
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].report, "Attack");
    EXPECT_NEAR(reports()[0].effectiveness, 1.3f, 1e-4f);
    // Each wait of 0.05 s (three or four frames) adds one frame's time.
    const double lasted = world().time().time - started;
    // With a limit of 6 s the round lasts between 18 and 24 s, since three or four frames pass for
    // each frame's time that is added.
    EXPECT_GE(lasted, 3.0 * GetParam().limit - 0.1);
    EXPECT_LE(lasted, 4.0 * GetParam().limit + 0.1);
}

INSTANTIATE_TEST_SUITE_P(Buckets, SpinTimeOut,
                         ::testing::Values(TimeOutCase{Bucket::veryEasy, 6.0f}, TimeOutCase{Bucket::hard, 3.0f},
                                           TimeOutCase{Bucket::impossible, 1.5f}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.bucket)); });

TEST_F(SpinGame, TheVSPowerStopsTheSpinnerAtOnceAndNothingFollows) {
    level(Bucket::veryEasy);
    makeGame();
    startRound();
    game().CancelGame();
    // Checked before any frame has passed: the spinner must be stopped by the cancel itself, not
    // by a later update.
    EXPECT_FALSE(spinner().isRun);
    EXPECT_EQ(powerAttacks(), 1);
    const float v = value();
    circles(5);
    EXPECT_FLOAT_EQ(value(), v) << "turning after the cancel fills nothing";
    // Long enough for both other endings, the bar running empty after about 8 s and the time-out
    // after at most about 24 s.
    seconds(40.0f);
    EXPECT_TRUE(reports().empty()) << "no miss, super attack or time-out after a cancel";
}

TEST_F(SpinGame, APausedBattleTakesNoTurnsAndTheFirstPlaceAfterItIsOnlyAReference) {
    level(Bucket::veryEasy);
    makeGame();
    startRound();
    mouseDown(around(350.0f));  // the finger down, just right of the top
    frames(1);
    const float v0 = value();
    timeScale() = 0.0f;
    // The finger stays down and circles twice while paused. Had these moves counted, they would
    // have filled the bar by tens of points.
    for (int i = 1; i <= 72; ++i) {  // two circles over the pause menu
        mouseMove(around(350.0f - 10.0f * static_cast<float>(i)));
        frames(1);
    }
    EXPECT_FLOAT_EQ(value(), v0) << "no gain and no drain while paused";
    mouseMove(around(300.0f));  // the finger came back to the right side while the menu was up
    frames(1);
    timeScale() = 1.0f;
    // The last place seen in play was 350. Measured from there, this move would gain 60 x 0.05 =
    // 3, but the bar must lose just the frame's 0.1.
    mouseMove(around(290.0f));
    frames(1);
    EXPECT_NEAR(value(), v0 - 0.1f, 1e-4f) << "the first place after the pause is the new reference";
    mouseMove(around(280.0f));
    frames(1);
    // Ten degrees from the new reference gain 0.5, and two frames since the pause have drained
    // 0.2.
    EXPECT_NEAR(value(), v0 - 0.2f + 0.5f, 1e-4f) << "and turning counts again from there";
    EXPECT_TRUE(reports().empty());
}

// A bar value with the piece of the picture that should be shown for it: where the cut starts, how
// wide it is and which end it is pinned by.
struct BarCase {
    float value;
    float shown;  ///< the value after the redraw
    float x;      ///< the cut's left edge, in pixels of the 600-pixel picture
    float width;
    float pivotX;
};

class SpinBar : public SpinGame, public ::testing::WithParamInterface<BarCase> {};

// Each point away from 50 is worth 6 pixels. At 20 the cut is 30 x 6 = 180 wide from 120 to the
// middle at 300, pinned by its right end; at 70 it is 120 wide from 300 on, pinned by its left
// end.
TEST_P(SpinBar, GrowsFromItsMiddleLeftTowardsAMissAndRightTowardsASuper) {
    level(Bucket::normal);
    makeGame();
    startRound();
    BarSpinGameScript& b = bar();
    b.ResetBar(50.0f);
    EXPECT_FLOAT_EQ(b.object().child("BarTexture")->get<SpriteRenderer>()->sprite->rect().width, 0.0f)
        << "50 is the empty middle";
    b.CurrentValue = GetParam().value;
    b.UpdateBar();
    // The redraw also brings the value itself into 0 to 100, so -5 becomes 0 and 120 becomes 100
    // and the cut never leaves the picture.
    EXPECT_FLOAT_EQ(b.CurrentValue, GetParam().shown);
    const Sprite& cut = *b.object().child("BarTexture")->get<SpriteRenderer>()->sprite;
    EXPECT_NEAR(cut.rect().x, GetParam().x, 1e-3f);
    EXPECT_NEAR(cut.rect().width, GetParam().width, 1e-3f);
    EXPECT_FLOAT_EQ(cut.normalizedPivot().x, GetParam().pivotX);
    // The cut keeps 100 pixels per unit, so a narrower piece is drawn shorter and not stretched.
    EXPECT_FLOAT_EQ(cut.pixelsPerUnit(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, SpinBar,
                         ::testing::Values(BarCase{20.0f, 20.0f, 120.0f, 180.0f, 1.0f},
                                           BarCase{-5.0f, 0.0f, 0.0f, 300.0f, 1.0f},
                                           BarCase{70.0f, 70.0f, 300.0f, 120.0f, 0.0f},
                                           BarCase{120.0f, 100.0f, 300.0f, 300.0f, 0.0f}));

TEST_F(SpinGame, TheBarRedrawsOnItsOwnEveryTenthOfASecondAndStandsStillWhilePaused) {
    level(Bucket::normal);
    makeGame();
    startRound();
    auto width = [&] { return bar().object().child("BarTexture")->get<SpriteRenderer>()->sprite->rect().width; };
    seconds(1.0f);
    // Between two redraws about six frames pass and drain 0.6, so the drawn width may lag behind
    // the value by up to 3.6 pixels.
    EXPECT_NEAR(width(), 600.0f * (50.0f - value()) / 100.0f, 600.0f * 0.6f / 100.0f) << "within a tenth of a second";
    timeScale() = 0.0f;
    // A redraw at 90 would be 240 pixels wide, while the width drawn after a second of draining is
    // about 36, so the limit of 60 tells the two apart.
    bar().CurrentValue = 90.0f;
    seconds(1.0f);
    EXPECT_LT(width(), 60.0f) << "not redrawn while paused";
}

}  // namespace
}  // namespace zarn::test
