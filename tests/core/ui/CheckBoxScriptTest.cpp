/*
 * Checks a check box that toggles while a pointer is held on its collider child and shows its
 * state through two tick objects. The tests hold, move or lift a scripted finger or mouse, step
 * frames of 1/60 s and read both the state and the ticks.
 */
#include "WidgetFixture.h"

namespace zarn::test {
namespace {

class CheckBoxScriptTest : public WidgetFixture {
protected:
    CheckBoxScript& box() {
        Object& o = build(R"(<object name="Shake"><CheckBoxScript/>
              <object name="Area"><BoxCollider size="1 1"/></object>
              <object name="Tick1"/><object name="Tick2"/></object>)");
        return *o.get<CheckBoxScript>();
    }
    static bool ticked(const CheckBoxScript& b) {
        const bool one = b.object().child("Tick1")->activeSelf();
        EXPECT_EQ(one, b.object().child("Tick2")->activeSelf()) << "the ticks go together";
        return one;
    }
};

TEST_F(CheckBoxScriptTest, AHeldFingerTogglesAtOnceThenEveryQuarterSecond) {
    play(InputMode::Touch);
    CheckBoxScript& b = box();
    frames(30);  // past the first quarter second of the game
    EXPECT_FALSE(b.state());
    EXPECT_FALSE(ticked(b)) << "off: no ticks";

    fingerDown(1, {0.2f, 0.2f});
    frames(1);
    EXPECT_TRUE(b.state()) << "at once";
    EXPECT_TRUE(ticked(b));
    // The first toggle starts the quarter second over: 14 frames make 0.233 s and 16 make 0.267 s,
    // so the next toggle falls between the two checks.
    frames(14);
    EXPECT_TRUE(b.state()) << "0.23 s later";
    frames(2);
    EXPECT_FALSE(b.state()) << "0.27 s later";
    fingerUp(1, {0.2f, 0.2f});
    frames(30);
    EXPECT_FALSE(b.state()) << "lifted";

    fingerDown(1, {0.2f, 0.2f});
    fingerDown(2, {3.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(b.state()) << "two fingers toggle nothing";
}

TEST_F(CheckBoxScriptTest, TheMouseTogglesWhileHeldOnTheBox) {
    play(InputMode::Keys);
    CheckBoxScript& b = box();
    frames(30);
    mouseDown({2.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(b.state()) << "held beside it";
    mouseMove({0.0f, 0.0f});
    frames(1);
    EXPECT_TRUE(b.state());
    // No frame runs before the check, so SetState() has to switch the ticks itself.
    b.SetState(false);
    EXPECT_FALSE(ticked(b));
}

}  // namespace
}  // namespace zarn::test
