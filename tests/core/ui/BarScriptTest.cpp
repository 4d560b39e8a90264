/*
 * Checks that a bar turns its current value into a sprite cropped from the left, and that it
 * redraws once the value has moved far enough since the last drawing. The fixture builds a bar
 * with a maximum of 100 over a picture 200 pixels wide, so one unit of value is two pixels. The
 * tests call draw() themselves or let frames pass, then read the sprite shown; the last one covers
 * two labels that move with the drawing.
 */
#include <fmt/format.h>

#include <cmath>

#include "WidgetFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

class BarScriptTest : public WidgetFixture {
protected:
    BarScript& bar(const std::string& sprite = "Test/bar", const std::string& labels = "") {
        Object& o = build(fmt::format(R"(<object name="Bar"><BarScript maxValue="100"/>
              <object name="BarTexture" at="1 0"><SpriteRenderer sprite="{}"/></object>{}</object>)",
                                      sprite, labels));
        return *o.get<BarScript>();
    }
    static const Sprite& shown(const BarScript& b) { return *b.shownSprite(); }
};

TEST_F(BarScriptTest, FillsItsPictureFromTheLeftOnlyWhenTheValueMovedByMoreThanAPixel) {
    BarScript& b = bar();
    EXPECT_FLOAT_EQ(b.minimumChange(), 0.5f) << "100 of value over 200 pixels";
    struct Case {
        float value;
        bool redrawn;
        float width;  ///< pixels shown afterwards
    };
    // The first drawing came as the bar was enabled, at 0 (away from the -1 it starts from).
    EXPECT_FLOAT_EQ(shown(b).rect().width, 0.0f);
    // The order matters, because each value is compared with the one last drawn. 0.5 is not more
    // than 0.5 away from 0, while 0.6 is and gives 0.6 / 100 * 200 = 1.2 pixels. Going from 150 to
    // 100 still redraws although both fill the bar, so the comparison uses the value before
    // clamping; -5.3 is 0.3 from -5 and is skipped.
    const Case cases[] = {
        {0.4f, false, 0.0f},    {0.5f, false, 0.0f},    {0.6f, true, 1.2f},  {50.0f, true, 100.0f},
        {150.0f, true, 200.0f}, {100.0f, true, 200.0f}, {-5.0f, true, 0.0f}, {-5.3f, false, 0.0f},
    };
    for (const Case& c : cases) {
        b.currentValue = c.value;
        EXPECT_EQ(b.draw(), c.redrawn) << c.value;
        EXPECT_FLOAT_EQ(shown(b).rect().width, c.width) << c.value;
    }
    b.currentValue = 50.0f;
    ASSERT_TRUE(b.draw());
    EXPECT_EQ(shown(b).normalizedPivot(), glm::vec2(0.0f, 0.5f)) << "cropped sprites stand on their left edge";
    EXPECT_FLOAT_EQ(shown(b).pixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(shown(b).rect().height, 20.0f);

    b.setMaxValue(400.0f);
    EXPECT_FLOAT_EQ(b.minimumChange(), 2.0f);
}

TEST_F(BarScriptTest, ThePictureStartsAtTheInitialSpritesLeftEdgeWhateverItsPivot) {
    BarScript& centred = bar("Test/bar");
    // The sprite is 2 units wide, so with its pivot in the middle at x 1 its left edge lies at 1 -
    // 1 = 0.
    EXPECT_NEAR(centred.object().child("BarTexture")->transform().localPosition().x, 0.0f, 1e-6f)
        << "a sprite pivoted at its middle reached from 0 to 2; the bar now starts at 0";
    BarScript& left = bar("Test/fill");
    EXPECT_NEAR(left.object().child("BarTexture")->transform().localPosition().x, 1.0f, 1e-6f)
        << "a sprite pivoted at its left end already started there";
}

TEST_F(BarScriptTest, RedrawsItselfEveryTenthOfASecond) {
    BarScript& b = bar();
    frames(1);
    b.currentValue = 30.0f;
    // Eight frames at 60 a second are 0.13 s, longer than the redraw interval, so a redraw must
    // fall among them.
    frames(8);
    EXPECT_FLOAT_EQ(shown(b).rect().width, 60.0f);
    b.setEnabled(false);
    b.currentValue = 80.0f;
    frames(12);
    EXPECT_FLOAT_EQ(shown(b).rect().width, 60.0f) << "a disabled bar stands still";
    b.setEnabled(true);
    EXPECT_FLOAT_EQ(shown(b).rect().width, 160.0f) << "and draws as soon as it is enabled";
}

TEST_F(BarScriptTest, PrizeLabelsBobAroundTheRestHeightOfCompleteOnlyWhenBothExist) {
    const std::string both = R"(<object name="GetPrize" at="0 0.5"/><object name="Complete" at="0 0.8"/>)";
    BarScript& pulsing = bar("Test/bar", both);
    BarScript& lone = bar("Test/bar", R"(<object name="GetPrize" at="0 0.5"/>)");
    frames(20);
    pulsing.draw();
    lone.draw();
    // Taken after draw() at the same world time, so it matches the phase the labels were placed
    // with.
    const float a = std::sin(3.0f * static_cast<float>(world().time().time));
    for (const char* label : {"GetPrize", "Complete"})
        EXPECT_NEAR(pulsing.object().child(label)->transform().localPosition().y, 0.8f + a / 11.0f, 1e-5f) << label;
    EXPECT_FLOAT_EQ(lone.object().child("GetPrize")->transform().localPosition().y, 0.5f);
}

}  // namespace
}  // namespace zarn::test
