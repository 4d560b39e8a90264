// The about panel's text: two copies a text and a view height apart that scroll up and leapfrog without end, and a
// drag that moves them only on the panel.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "DecorFixture.h"
#include "core/ui/ScreenRelativePosition.h"
#include "menus/decor/AboutScript.h"

namespace zarn::test {
namespace {

class About : public DecorFixture {
protected:
    /// The panel at the origin with a collider 10 x 10.4 and two copies of a text `height` tall.
    AboutScript& start(float height) {
        const std::string copy = fmt::format(
            R"(<Card size="8 {}"/><ScreenRelativePosition horizontalEdge="BOTTOM" verticalEdge="NONE"/>)", height);
        scene("Menu", R"(<object name="AboutObject"><AboutScript/><BoxCollider size="10 10.4"/>
                         <object name="AboutText">)" +
                          copy + R"(</object><object name="AboutText2">)" + copy + "</object></object>");
        open("Menu");
        frames(1);
        return *find("AboutObject").get<AboutScript>();
    }
    float margin1() { return find("AboutText").get<ScreenRelativePosition>()->horizontalMargin; }
    float margin2() { return find("AboutText2").get<ScreenRelativePosition>()->horizontalMargin; }
    Rect text1() { return find("AboutText").get<Card>()->bounds(); }
    Rect text2() { return find("AboutText2").get<Card>()->bounds(); }
};

TEST_F(About, StartsBelowTheViewAndScrollsUp) {
    AboutScript& about = start(6.0f);
    EXPECT_FLOAT_EQ(about.aboutSize, 6.0f + 10.4f);
    EXPECT_TRUE(find("AboutText").get<ScreenRelativePosition>()->enabledWhilePlaying);
    EXPECT_TRUE(find("AboutText2").get<ScreenRelativePosition>()->enabledWhilePlaying);
    const float first = margin1();
    EXPECT_NEAR(first, -5.0f + 5.0f / 60.0f, 1e-4f) << "one frame of scrolling after the start";
    EXPECT_NEAR(margin2(), first - about.aboutSize, 1e-4f);
    frames(1);
    // Pinned to the bottom edge: the text's foot stands `margin` above the view's.
    EXPECT_NEAR(text1().min.y, -5.2f + margin1(), 1e-3f);
    const float y = text1().min.y;
    frames(60);
    EXPECT_NEAR(text1().min.y - y, 5.0f, 1e-3f) << "five units a second, up";
}

TEST_F(About, CopiesLeapfrogAndKeepOneViewHeightBetweenThemWhateverTheTextsHeight) {
    for (float height : {0.4f, 6.0f, 25.0f}) {
        SCOPED_TRACE(height);
        AboutScript& about = start(height);
        const float top = about.outMargin + about.aboutSize;
        // A wrap sets the copy back to its start, so the gap may differ from aboutSize by one frame's travel.
        const float step = about.scrollSpeed / 60.0f;
        int wraps1 = 0, wraps2 = 0;
        float last1 = margin1(), last2 = margin2();
        for (int i = 0; i < 2400; ++i) {
            about.AutoScroll(1.0f / 60.0f);
            wraps1 += margin1() < last1;
            wraps2 += margin2() < last2;
            last1 = margin1(), last2 = margin2();
            ASSERT_NEAR(std::abs(margin1() - margin2()), about.aboutSize, step + 1e-3f) << "step " << i;
            ASSERT_LE(std::max(margin1(), margin2()), top + step + 1e-3f);
            ASSERT_GE(std::min(margin1(), margin2()), about.outMargin - about.aboutSize - 1e-3f);
        }
        EXPECT_GE(wraps1, 2);
        EXPECT_GE(wraps2, 2);
        EXPECT_LE(std::abs(wraps1 - wraps2), 1) << "they take turns";

        // On screen: the copy behind starts one view height below the one ahead.
        frames(1);
        const Rect ahead = margin1() > margin2() ? text1() : text2();
        const Rect behind = margin1() > margin2() ? text2() : text1();
        EXPECT_NEAR(ahead.min.y - behind.max.y, 10.4f, step + 1e-3f);
        TearDown();
        SetUp();
    }
}

TEST_F(About, OpeningAgainStartsFromTheTop) {
    AboutScript& about = start(6.0f);
    frames(120);
    Object& panel = find("AboutObject");
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_FLOAT_EQ(margin1(), about.outMargin);
    EXPECT_FLOAT_EQ(margin2(), about.outMargin - about.aboutSize);
}

TEST_F(About, ADragMovesBothCopiesOnThePanelOnlyAndStopsTheScrolling) {
    for (InputMode mode : {InputMode::Keys, InputMode::Touch}) {
        SCOPED_TRACE(mode == InputMode::Touch ? "by finger" : "by mouse");
        inputMode = mode;
        start(6.0f);
        const struct {
            const char* what;
            glm::vec2 from;
            float moved;  // of the 1.5 units the pointer rises
        } cases[] = {{"on the panel", {2, -1}, 1.5f}, {"beside the panel", {7.5f, -1}, 0.0f}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            source_.press(pixelAt(c.from).x, pixelAt(c.from).y);
            frames(1);
            const float before1 = margin1(), before2 = margin2();
            for (int step = 1; step <= 6; ++step) {
                const glm::vec2 to = pixelAt(c.from + glm::vec2(0.0f, 0.25f * step));
                source_.drag(to.x, to.y);
                frames(1);
            }
            EXPECT_NEAR(margin1() - before1, c.moved, 0.02f);
            EXPECT_NEAR(margin2() - before2, c.moved, 0.02f);
            frames(5);  // held still: no scrolling either
            EXPECT_NEAR(margin1() - before1, c.moved, 0.02f);
            source_.release();
            frames(2);
            EXPECT_GT(margin1() - before1, c.moved + 0.05f) << "let go, it scrolls on";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace zarn::test
