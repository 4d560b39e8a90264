/*
 * Checks how a button looks while pressed and how it recovers. A press by the scripted mouse or
 * finger changes the object's scale and lowers its glyph child within one frame; letting go frees
 * both, and the scale springs past its rest value before it settles. Because the look writes to
 * the transforms themselves, the tests compare against the scale of 2 and the glyph height of 0.1
 * the button was built with.
 */
#include <algorithm>

#include "WidgetFixture.h"

namespace zarn::test {
namespace {

/// A button at twice its size with a glyph 0.1 above its middle.
class ButtonPressLookTest : public WidgetFixture {
protected:
    ButtonPressLook& button() {
        Object& o = build(R"(<object name="Play" scale="2"><BoxCollider size="2 1"/><ButtonPressLook glyph="Glyph"/>
              <object name="Glyph" at="0 0.1"/></object>)");
        return *o.get<ButtonPressLook>();
    }
    static glm::vec3 scale(const ButtonPressLook& b) { return b.transform().localScale(); }
    static float glyphY(const ButtonPressLook& b) { return b.object().child("Glyph")->transform().localPosition().y; }
};

TEST_F(ButtonPressLookTest, SquashesAndSinksItsGlyphWhilePressedThenSpringsBack) {
    play(InputMode::Keys);
    ButtonPressLook& b = button();
    frames(1);
    EXPECT_EQ(scale(b), glm::vec3(2.0f, 2.0f, 1.0f));

    mouseDown({0.5f, 0.0f});
    frames(1);
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(scale(b), glm::vec3(2.0f * 1.06f, 2.0f * 0.9f, 1.0f)) << "at once";
    EXPECT_NEAR(glyphY(b), 0.1f - 0.07f, 1e-6f);

    mouseUp({0.5f, 0.0f});
    frames(2);
    EXPECT_FALSE(b.pressed());
    // The glyph is back two frames after the release, while the scale goes on springing for some
    // frames.
    EXPECT_NEAR(glyphY(b), 0.1f, 1e-6f);
    float peak = 0.0f;
    for (int i = 0; i < 12; ++i) {
        peak = std::max(peak, scale(b).y);
        frames(1);
    }
    EXPECT_GT(peak, 2.0f) << "it overshoots its rest size";
    EXPECT_EQ(scale(b), glm::vec3(2.0f, 2.0f, 1.0f)) << "and settles within a few frames";
}

TEST_F(ButtonPressLookTest, SpringsBackWhileTheGameIsPausedAndComesBackAtRestWhenHidden) {
    play(InputMode::Touch);
    ButtonPressLook& b = button();
    // With game time stopped, a spring driven by it would stay squashed for good.
    world().time().scale = 0.0f;
    fingerDown(1, {0.0f, 0.0f});
    frames(1);
    EXPECT_TRUE(b.pressed()) << "a touch gives for the frame it begins";
    frames(20);
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(scale(b), glm::vec3(2.0f, 2.0f, 1.0f)) << "sprung back on real time";

    fingerUp(1, {0.0f, 0.0f});
    frames(1);
    fingerDown(1, {0.0f, 0.0f});
    frames(1);
    ASSERT_TRUE(b.pressed());
    // Hiding has to restore the rest look at once, since no frame runs before the checks.
    b.object().setActive(false);
    EXPECT_EQ(scale(b), glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_NEAR(glyphY(b), 0.1f, 1e-6f);
}

}  // namespace
}  // namespace zarn::test
