/*
 * Checks the slider's mapping between value and knob position in both directions. A value places
 * the knob along its run, and a point, given directly or through mouse or finger, is turned back
 * into a value. Input is queued first and takes effect in the next frames call, so each
 * expectation follows a frame unless it checks something immediate.
 */
#include <fmt/format.h>

#include <cmath>

#include "WidgetFixture.h"

namespace zarn::test {
namespace {

/// A slider 4 units wide with a collider 0.8 high, its knob 0.5 wide, at the origin: the knob runs from -1.75
/// to 1.75.
class SliderTest : public WidgetFixture {
protected:
    // The fields replace the default attributes as a whole, so a caller that passes its own must
    // repeat the ones it still needs.
    Slider& slider(const std::string& fields = R"(minValue="0" maxValue="1" defaultValue="0.25")") {
        Object& o = build(fmt::format(R"(<object name="Volume"><SpriteRenderer sprite="Test/track"/>
              <BoxCollider size="4 0.8"/><Slider {}/>
              <object name="SliderArrow" at="0 0.1"><SpriteRenderer sprite="Test/knob"/></object></object>)",
                                      fields));
        return *o.get<Slider>();
    }
    // A world position, which equals the offset along the slider as long as the slider stays at x
    // = 0.
    static float knobX(const Slider& s) { return s.object().child("SliderArrow")->transform().position().x; }
};

TEST_F(SliderTest, TheKnobRunsInsideTheSliderAndShowsTheValue) {
    play(InputMode::Keys);
    Slider& s = slider();
    frames(1);
    EXPECT_FLOAT_EQ(s.leftX(), -1.75f);
    EXPECT_FLOAT_EQ(s.rightX(), 1.75f);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 0.25f) << "the default, with no setting to edit";
    EXPECT_FLOAT_EQ(knobX(s), -1.75f + 3.5f * 0.25f);
    EXPECT_FLOAT_EQ(s.object().child("SliderArrow")->transform().position().y, 0.1f) << "only x moves";

    s.SetCurrentValue(1.0f);
    EXPECT_FLOAT_EQ(knobX(s), 1.75f) << "at once";
    // The two setters differ only in the first letter's case: the capitalised one moves the knob
    // itself, this one just stores the value until the frame's late update.
    s.setCurrentValue(0.0f);
    EXPECT_FLOAT_EQ(knobX(s), 1.75f) << "a plain write waits";
    frames(1);
    EXPECT_FLOAT_EQ(knobX(s), -1.75f) << "for the late update";
}

TEST_F(SliderTest, APointOnTheSliderGivesTheValueUnderIt) {
    play(InputMode::Keys);
    Slider& s = slider(R"(minValue="10" maxValue="20")");
    frames(1);
    struct Case {
        float x;
        bool taken;
        float value;
    };
    // The order matters, since the last case expects the value the fourth one left. At x = 1 the
    // knob is 2.75 along its run of 3.5, giving 10 + 0.7857 × 10 = 17.857. At ±1.9 the point is on
    // the collider, which reaches ±2, but past the knob's run, so the value is held at the end.
    const Case cases[] = {
        {0.0f, true, 15.0f},
        {1.9f, true, 20.0f},
        {-1.9f, true, 10.0f},
        {1.0f, true, 10.0f + 2.75f / 3.5f * 10.0f},
        {2.5f, false, 10.0f + 2.75f / 3.5f * 10.0f},  // off the collider: nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.valueFromPoint({c.x, 0.0f}), c.taken) << c.x;
        EXPECT_NEAR(s.GetCurrentValue(), c.value, 1e-4f) << c.x;
    }
}

TEST_F(SliderTest, DraggingTheMouseMovesTheKnobWhereverThePressBegan) {
    play(InputMode::Keys);
    Slider& s = slider();
    frames(1);
    mouseDown({3.0f, 0.0f});  // beside the slider
    frames(1);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 0.25f);
    // Still the same press, now over the slider: y = 0.2 is within the collider's half height of
    // 0.4, and x = 0 gives 1.75 / 3.5 = 0.5.
    mouseMove({0.0f, 0.2f});
    frames(1);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 0.5f);
    EXPECT_FLOAT_EQ(knobX(s), 0.0f);
    mouseMove({1.9f, 0.2f});
    frames(1);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 1.0f) << "held at the end of the run";
    EXPECT_FLOAT_EQ(knobX(s), 1.75f);
    mouseUp({1.9f, 0.2f});
    frames(1);
    mouseMove({0.0f, 0.0f});
    frames(1);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 1.0f) << "a mouse that is not held moves nothing";
}

TEST_F(SliderTest, TwoFingersOrTouchSwitchedOffMoveNothing) {
    play(InputMode::Touch);
    Slider& s = slider();
    Slider& display = slider(R"(minValue="0" maxValue="1" defaultValue="0.25" TouchEnabled="false")");
    // Moved down so that the two colliders do not overlap; x stays 0, so both sliders map x alike.
    display.object().transform().setPosition(glm::vec3(0.0f, -3.0f, 0.0f));
    frames(1);
    fingerDown(1, {0.0f, 0.0f});
    fingerDown(2, {0.0f, 3.0f});
    frames(1);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 0.25f) << "two fingers";
    fingerUp(2, {0.0f, 3.0f});
    frames(2);
    EXPECT_FLOAT_EQ(s.GetCurrentValue(), 0.5f) << "one finger, which need not have begun on it";

    // This point is on the display slider, where a slider that took touches would go to 1.
    fingerMove(1, {1.9f, -3.0f});
    frames(1);
    EXPECT_FLOAT_EQ(display.GetCurrentValue(), 0.25f) << "a display only";
}

TEST_F(SliderTest, AKnobWithNowhereToSlideGivesNoValueAndStaysInPlace) {
    play(InputMode::Keys);
    // With minimum and maximum equal, the value's share of the range is 0 / 0, which must not
    // reach the knob's position as NaN.
    Slider& empty = slider(R"(minValue="1" maxValue="1" defaultValue="1")");
    frames(1);
    EXPECT_FLOAT_EQ(knobX(empty), -1.75f) << "no range: the knob rests at the left";
    // Widening the range makes the same slider usable: the middle gives 1 + 0.5 × (2 - 1) = 1.5.
    empty.setMaxValue(2.0f);
    EXPECT_TRUE(empty.valueFromPoint({0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(empty.GetCurrentValue(), 1.5f);
    EXPECT_FALSE(std::isnan(knobX(empty)));
}

}  // namespace
}  // namespace zarn::test
