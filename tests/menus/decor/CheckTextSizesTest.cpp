// Keeping two lines of texts clear of the widgets on their right.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "DecorFixture.h"
#include "menus/decor/CheckTextSizes.h"

namespace zarn::test {
namespace {

using TextGap = DecorFixture;

TEST_F(TextGap, MovesItsObjectRightByWhatTheNarrowerGapLacks) {
    // The texts are 2 wide and end at x 1 (upper) and 0.5 (lower), the second of each pair ending further left; the
    // widgets are 1 wide. `up` and `down` are the gaps from each line's right end to its widget.
    const struct {
        float up, down, margin, moved;
    } cases[] = {
        {0.05f, 1.0f, 0.2f, 0.15f},  // the upper line too close
        {0.3f, 0.3f, 0.2f, 0.0f},    // both clear
        {1.0f, 0.05f, 0.2f, 0.15f},  // the lower line decides
        {-0.4f, 0.1f, 0.2f, 0.6f},   // overlapping by 0.4
        {0.2f, 0.5f, 0.2f, 0.0f},    // exactly the margin
        {0.1f, 0.5f, 0.5f, 0.4f},    // a margin of the content's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("gaps {} and {}, margin {}", c.up, c.down, c.margin));
        scene("Menu", fmt::format(R"(
          <object name="Texts">
            <object name="Up1" at="0 1"><Card size="2 0.5"/></object>
            <object name="Up2" at="-0.5 1"><Card size="2 0.5"/></object>
            <object name="Down1" at="-0.5 0"><Card size="2 0.5"/></object>
            <object name="Down2" at="-0.8 0"><Card size="2 0.5"/></object>
          </object>
          <object name="Widgets" at="3 0"><CheckTextSizes textUp1="/Texts/Up1" textUp2="/Texts/Up2"
              textDown1="/Texts/Down1" textDown2="/Texts/Down2" widgetUp="Up" widgetDown="Down" Margin="{}"/>
            <object name="Up" at="{} 1"><Card size="1 0.5"/></object>
            <object name="Down" at="{} 0"><Card size="1 0.5"/></object>
          </object>)",
                                  c.margin, 1.0f + c.up + 0.5f - 3.0f, 0.5f + c.down + 0.5f - 3.0f));
        open("Menu");
        frames(1);
        auto& check = *find("Widgets").get<CheckTextSizes>();
        EXPECT_FLOAT_EQ(check.maxUpX, 1.0f);
        EXPECT_FLOAT_EQ(check.maxDownX, 0.5f);
        EXPECT_NEAR(check.minMargin, std::min(c.up, c.down), 1e-5f);
        EXPECT_NEAR(find("Widgets").transform().position().x, 3.0f + c.moved, 1e-5f);
        frames(5);
        EXPECT_NEAR(find("Widgets").transform().position().x, 3.0f + c.moved, 1e-5f) << "once, when it starts";
        TearDown();
        SetUp();
    }
}

TEST_F(TextGap, AnObjectWithoutARendererIsLoggedAndNothingMoves) {
    scene("Menu", R"(
      <object name="Up1" at="0 1"><Card size="2 0.5"/></object>
      <object name="Bare" at="0 0"/>
      <object name="Widgets" at="3 0"><CheckTextSizes textUp1="/Up1" textUp2="/Up1" textDown1="/Bare"
          textDown2="/Up1" widgetUp="W" widgetDown="W"/><object name="W"><Card/></object></object>)");
    open("Menu");
    frames(1);
    EXPECT_EQ(find("Widgets").transform().position().x, 3.0f);
    ASSERT_EQ(plainErrors().size(), 1u);
    EXPECT_NE(plainErrors()[0].find("textDown1 has no renderer"), std::string::npos) << plainErrors()[0];
}

}  // namespace
}  // namespace zarn::test
