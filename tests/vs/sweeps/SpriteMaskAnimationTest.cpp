// The wipe reveal on a plain picture: the cut by value, the smooth follow, the whole reveal and its slow fade, which
// leaves the picture clear for good, and time that stands still while paused.
#include <gtest/gtest.h>

#include <string>

#include "SweepsFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "vs/sweeps/SpriteMaskAnimation.h"

namespace zarn::test {
namespace {

using Type = SpriteMaskAnimation::AnimationType;
using State = SpriteMaskAnimation::ObjectState;

// Drives a wipe through simulated frames and checks the picture and colour it leaves on the
// SpriteRenderer of its own object. A test starts with make(), which builds the object from XML
// and runs one frame, then acts on the component and reads the results through shown() and
// color(). seconds() turns a time into frames at 60 a second, and timeScale() slows or stops the
// world's clock without stopping the frames. The object's place (1, 2) and scale 2 matter only
// where its position is checked.
class Wipe : public SweepsFixture {
protected:
    /// The "range" picture (400 x 40 pixels, centred) with a wipe of maximum 100, drawn at 80 pixels a unit.
    SpriteMaskAnimation& make(const std::string& extra = "") {
        Object& o = build(R"(<object name="Wipe" at="1 2" scale="2"><SpriteRenderer sprite="Test/range"/>
  <SpriteMaskAnimation MaxValue="100" pixelsToUnits="80" StartValue="25" )" +
                          extra + R"(/></object>)");
        frames(1);
        return *o.get<SpriteMaskAnimation>();
    }
    const Sprite& shown(SpriteMaskAnimation& w) { return *w.object().get<SpriteRenderer>()->sprite; }
    Color& color(SpriteMaskAnimation& w) { return w.object().get<SpriteRenderer>()->color; }
};

TEST_F(Wipe, CutsThePictureFromItsLeftEdgeByTheValue) {
    SpriteMaskAnimation& w = make();
    struct Case {
        float value;
        float width;
    };
    // The width is 400 times the value over 100, held between 0 and 400: 12.5 gives 50, while 150
    // stays at 400 and -20 at 0. No frame runs after SetValue, so the cut has to happen within the
    // call.
    for (const Case& c : {Case{50, 200}, Case{100, 400}, Case{150, 400}, Case{-20, 0}, Case{0, 0}, Case{12.5f, 50}}) {
        w.SetValue(c.value);
        EXPECT_FLOAT_EQ(shown(w).rect().width, c.width) << c.value;
        EXPECT_FLOAT_EQ(shown(w).rect().x, 0.0f) << c.value;
        EXPECT_EQ(shown(w).pivot(), glm::vec2(0.0f, 20.0f)) << "hung on its left edge";
        EXPECT_FLOAT_EQ(shown(w).pixelsPerUnit(), 80.0f) << "the content's scale, never its own";
    }
}

TEST_F(Wipe, FollowsANewValueSmoothlyAndShowsItsStartValueWhenEnabledAgain) {
    SpriteMaskAnimation& w = make();
    w.SetValue(0.0f);
    // Unlike SetValue, this only sets a goal that later frames move towards, so one frame must
    // land strictly between 0 and 400.
    w.setCurrentValue(100.0f);
    frames(1);
    const float first = shown(w).rect().width;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 400.0f) << "not at once";
    seconds(0.4f);
    EXPECT_NEAR(shown(w).rect().width, 400.0f, 2.0f) << "there within a fraction of a second";

    // No frame runs after this pair, so enabling itself must put the start value back: 400 * 25 /
    // 100 = 100.
    w.object().setActive(false);
    w.object().setActive(true);
    EXPECT_FLOAT_EQ(shown(w).rect().width, 100.0f) << "StartValue 25 of 100";
}

TEST_F(Wipe, ResetBarMovesThePictureSoThatTheCutStartsWhereTheWholeOneDid) {
    SpriteMaskAnimation& w = make();
    w.ResetBar(200.0f, 50.0f);
    EXPECT_FLOAT_EQ(w.MaxValue, 200.0f);
    // The edge comes from the picture's own 100 pixels a unit, not the wipe's 80: 400 pixels are 4
    // units, half of that is 2, and x goes from 1 to -3.
    EXPECT_NEAR(w.transform().position().x, 1.0f - 2.0f * 2.0f, 1e-5f) << "the right edge (2) times the scale (2)";
    EXPECT_FLOAT_EQ(shown(w).rect().width, 100.0f) << "50 of 200";
}

TEST_F(Wipe, ShowSpriteRevealsAllThenFadesAfterTheDelayAndStaysClear) {
    SpriteMaskAnimation& w = make();
    w.SetValue(0.0f);
    w.ShowSprite(Type::LeftToRight, 3.0f, 2.0f);
    seconds(0.4f);
    EXPECT_NEAR(shown(w).rect().width, 400.0f, 2.0f);
    // The checks stand on both sides of the 2 s delay: 1.9 s have passed here, 2.1 s after the
    // next step.
    seconds(1.5f);
    EXPECT_EQ(w.objectState, State::SHOW);
    EXPECT_FLOAT_EQ(color(w).a, 1.0f);
    seconds(0.2f);
    EXPECT_EQ(w.objectState, State::HIDE) << "the fade starts 2 s after";
    // From full opacity the alpha falls to 0.05 in about 6 s.
    seconds(5.5f);
    EXPECT_EQ(w.objectState, State::HIDE);
    EXPECT_GT(color(w).a, 0.05f);
    seconds(1.0f);
    EXPECT_EQ(w.objectState, State::NONE);
    EXPECT_EQ(color(w), Color::clear());

    w.ShowSprite(Type::LeftToRight, 1.0f, 10.0f);
    seconds(1.0f);
    EXPECT_EQ(w.objectState, State::SHOW);
    EXPECT_EQ(color(w), Color::clear()) << "nothing makes it visible again";
}

TEST_F(Wipe, AFadeAndItsDelayStandStillWhileTheGameIsPaused) {
    SpriteMaskAnimation& w = make();
    w.HideSprite(1.0f);
    // The 3 s of paused frames are longer than the 1 s delay, so a delay counted in real time
    // would already have ended in HIDE.
    timeScale() = 0.0f;
    seconds(3.0f);
    EXPECT_EQ(w.objectState, State::SHOW);
    timeScale() = 1.0f;
    seconds(1.1f);
    ASSERT_EQ(w.objectState, State::HIDE);
    timeScale() = 0.0f;
    const float a = color(w).a;
    seconds(3.0f);
    EXPECT_FLOAT_EQ(color(w).a, a);
}

TEST_F(Wipe, ContentCallsItsMethodsByName) {
    SpriteMaskAnimation& w = make();
    w.SetValue(0.0f);
    // The first argument is a plain 0 where ShowSprite takes an AnimationType, so the call by name
    // must convert it. The 0.5 s delay is then checked at 0.4 s and 0.6 s.
    ASSERT_TRUE(w.call("ShowSprite", CallArgs(0, 1.0f, 0.5f)));
    seconds(0.4f);
    EXPECT_NEAR(shown(w).rect().width, 400.0f, 2.0f);
    EXPECT_EQ(w.objectState, State::SHOW);
    seconds(0.2f);
    EXPECT_EQ(w.objectState, State::HIDE);
}

}  // namespace
}  // namespace zarn::test
