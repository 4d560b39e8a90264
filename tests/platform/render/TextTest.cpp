/*
 * Checks how text finds its fonts, how large it measures and what it puts on screen. Measuring
 * goes through preferredSize() and needs no picture, so those tests compare sizes in world units.
 * The drawing tests capture the window and count pixels by colour, which ties the reported bounds,
 * alignment, outline and colour to what is really drawn.
 */
#include "RenderFixture.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {

class Text : public RenderFixture {
protected:
    TextRenderer& text(const std::string& fields) {
        return *build(fmt::format(R"(<object name="T"><TextRenderer {}/></object>)", fields)).get<TextRenderer>();
    }
};

TEST_F(Text, TheFontsAreFoundByFamilyAndStyle) {
    EXPECT_EQ(Font::titles().name(), "Reggae One");
    EXPECT_EQ(Font::sentences().name(), "Dosis ExtraBold");
    // Comparing addresses shows that find() hands out the same shared font object and not just one
    // of equal name.
    EXPECT_EQ(Font::find("dosis extrabold"), &Font::sentences()) << "in any case";
    EXPECT_NE(Font::find("Dosis"), &Font::sentences()) << "another weight of the family";
    EXPECT_EQ(Font::find("No Such Family"), nullptr);
}

TEST_F(Text, ItWrapsToTheGivenWidthAndItsOutlineWidensIt) {
    drawNothing();
    camera();
    const std::string sentence =
        R"(text="Meat draws the line to take, and the richer line is the riskier one" size="0.2")";
    const glm::vec2 oneLine = text(sentence).preferredSize();
    const glm::vec2 wrapped = text(sentence + R"( wrapWidth="1.5")").preferredSize();
    const glm::vec2 outlined = text(sentence + R"( wrapWidth="1.5" outlineWidth="0.03")").preferredSize();
    EXPECT_GT(oneLine.x, 3.0f);
    EXPECT_LE(wrapped.x, 1.5f);
    EXPECT_GT(wrapped.x, 1.0f) << "lines are filled before they break";
    // Lines are equally high, so dividing by the height of one line and rounding gives their
    // number. More than 3 units of text in lines of at most 1.5 is expected to need three or more.
    const int lines = static_cast<int>(std::lround(wrapped.y / oneLine.y));
    EXPECT_GE(lines, 3);
    // The outline adds its 0.03 on both sides, 0.06 in all. The tolerance is just over one pixel
    // at 100 pixels per unit.
    EXPECT_NEAR(outlined.x, wrapped.x + 0.06f, 0.011f);
    EXPECT_NEAR(outlined.y, wrapped.y + 0.06f, 0.011f);

    const glm::vec2 spaced = text(sentence + R"( wrapWidth="1.5" lineSpacing="2")").preferredSize();
    EXPECT_GT(spaced.y, wrapped.y * 1.5f);

    // The breaks are written as character references because an XML parser may turn a raw line
    // break inside an attribute into a space.
    const glm::vec2 broken = text(R"(text="TAP&#10;TO&#10;JUMP" size="0.2")").preferredSize();
    EXPECT_NEAR(broken.y, text(R"(text="TAP" size="0.2")").preferredSize().y * 3, 0.05f) << "new lines break";
    EXPECT_EQ(text(R"(text="")").preferredSize(), glm::vec2(0.0f));

    // A run of blanks keeps its width in a wrapped line as in an unwrapped one: a text may leave a gap there.
    const std::string gap = R"(text="Click      to eat" size="0.2")";
    // A width of 8 leaves the text on one line, so this compares the wrapping path with the plain
    // one. The next check rules out that both shrink the run to a single blank.
    EXPECT_NEAR(text(gap + R"( wrapWidth="8")").preferredSize().x, text(gap).preferredSize().x, 0.011f);
    EXPECT_GT(text(gap).preferredSize().x, text(R"(text="Click to eat" size="0.2")").preferredSize().x + 0.1f);
}

TEST_F(Text, ItIsDrawnInsideItsBoundsPlacedByItsAlignment) {
    draw();
    camera();
    struct Case {
        const char* align;
        const char* vertical;
        glm::vec2 insideOf;  // which quarter of the view around the object the text lies in
    };
    const Case cases[] = {{"Left", "Top", {1, -1}}, {"Right", "Bottom", {-1, 1}}, {"Center", "Middle", {0, 0}}};
    for (const Case& c : cases) {
        auto& t = text(fmt::format(R"(text="128" font="Reggae One" size="0.5" color="#ffffff" outlineWidth="0.04"
                                       outlineColor="#000000" align="{}" verticalAlign="{}")",
                                   c.align, c.vertical));
        const Rect b = t.bounds();
        // The object is at the origin, so the centre of the bounds shows the side the text hangs
        // on. Left and Top with a size of 1 x 0.4 would put it at (0.5, -0.2): to the right and
        // below.
        EXPECT_NEAR(b.center().x, c.insideOf.x * b.size().x / 2, 1e-3) << c.align;
        EXPECT_NEAR(b.center().y, c.insideOf.y * b.size().y / 2, 1e-3) << c.vertical;

        const Picture shot = renderer_->capture();
        // Window y grows downwards while world y grows upwards, so the top of the bounds, max.y,
        // gives the smallest window y.
        const glm::vec2 low = Camera::main()->worldToWindow(glm::vec3(b.min.x, b.max.y, 0));
        const glm::vec2 high = Camera::main()->worldToWindow(glm::vec3(b.max.x, b.min.y, 0));
        int inside = 0, white = 0, dark = 0, outside = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                // The tight tolerance counts even faintly tinted edge pixels as drawn, so slight
                // spill outside the bounds is noticed too.
                const bool drawn = !near(shot.at(x, y), grey, 0.01f);
                // One pixel of slack on each side allows for bounds that fall between pixels.
                const bool within = x >= low.x - 1 && x <= high.x + 1 && y >= low.y - 1 && y <= high.y + 1;
                (within ? inside : outside) += drawn;
                white += near(shot.at(x, y), Color::white(), 0.02f);
                dark += near(shot.at(x, y), Color::black(), 0.02f);
            }
        EXPECT_EQ(outside, 0) << c.align;
        EXPECT_GT(inside, 300) << c.align;
        EXPECT_GT(white, 100) << "the glyphs";
        EXPECT_GT(dark, 100) << "their outline";
        // Text left over from this alignment would count as drawn outside the bounds of the next.
        destroy(t.object());
    }
}

TEST_F(Text, ANewColourOrTextShowsAtOnce) {
    draw();
    camera();
    auto& t = text(R"(text="12" size="0.6")");
    // Captures afresh on each call, so a change to the text must show without a frame being
    // stepped first.
    auto count = [&](const Color& c) {
        const Picture shot = renderer_->capture();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) n += near(shot.at(x, y), c);
        return n;
    };
    frames(1);
    const glm::vec2 before = t.preferredSize();
    EXPECT_GT(count(Color::white()), 200);
    t.color = red;
    // No white pixel may remain, which would reveal glyphs still drawn in the old colour.
    EXPECT_EQ(count(Color::white()), 0);
    EXPECT_GT(count(red), 200);
    t.text = "1234";
    // Twice the digits should be nearly twice as wide; 1.6 leaves room for digits of different
    // widths.
    EXPECT_GT(t.preferredSize().x, before.x * 1.6f);
    EXPECT_GT(count(red), 400);
}

}  // namespace zarn::test
