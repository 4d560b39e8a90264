/*
 * Draws small scenes built from XML and checks the colour at a world point, the pixels painted,
 * the draw calls and the visibility that renderers report. A scene needs a renderer from draw or
 * drawNothing and a camera. colorAt and capture draw at once; the counters describe the last
 * picture drawn, by a frame or a capture, so the order of calls matters. PictureChecks holds the
 * checks that Drawing and SoftwareDrawing share. The screen is 320 by 240 pixels at 100 a unit,
 * with x from -1.6 to 1.6 and y from -1.2 to 1.2.
 */
#include <SDL.h>
#include <fstream>

#include "RenderFixture.h"
#include "platform/render/Atlas.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace zarn::test {

/// Checks that any way of drawing must pass.
class PictureChecks : public RenderFixture {
protected:
    /// Tinted, see-through, mirrored and turned pictures, as seen at points around them.
    void expectTintsAndFlips() {
        struct Case {
            const char* what;
            const char* renderer;
            glm::vec2 at;
            Color seen;
            float turn = 0;  // degrees
        };
        // A tint multiplies each channel: white times blue is blue, while red times blue has
        // nothing left in any channel and is black. Red at half opacity over the grey of 0.5 gives
        // 0.5 + 0.25 = 0.75 in red and 0.25 in green and blue. Turned by 180 degrees, the arrow
        // shows its blue right half on the left.
        const Case cases[] = {
            {"white tinted blue", R"(sprite="Test/Props/white" color="#0000ff")", {0, 0}, blue},
            {"red tinted blue", R"(sprite="Test/Props/red" color="0 0 1")", {0, 0}, Color::black()},
            {"half see-through red", R"(sprite="Test/Props/red" color="1 1 1 0.5")", {0, 0}, {0.75f, 0.25f, 0.25f, 1}},
            {"the arrow's left half", R"(sprite="Test/Props/arrow")", {-0.25f, 0}, red},
            {"the arrow's right half", R"(sprite="Test/Props/arrow")", {0.25f, 0}, blue},
            {"the flipped arrow's left half", R"(sprite="Test/Props/arrow" flipX="true")", {-0.25f, 0}, blue},
            {"the flipped arrow's right half", R"(sprite="Test/Props/arrow" flipX="true")", {0.25f, 0}, red},
            {"the arrow turned upside down", R"(sprite="Test/Props/arrow")", {-0.25f, 0}, blue, 180},
            {"nothing beside the sprite", R"(sprite="Test/Props/arrow")", {0.6f, 0}, grey},
        };
        for (const Case& c : cases) {
            Object& o = build(
                fmt::format(R"(<object name="S" rotation="{}"><SpriteRenderer {}/></object>)", c.turn, c.renderer));
            EXPECT_TRUE(near(colorAt(c.at), c.seen)) << c.what;
            destroy(o);
        }
    }

    /// A sprite baked in pieces lands on the pixels of the same rectangle drawn whole, and paints fewer of them.
    void expectPiecesLookAsTheWhole() {
        Object& o = build(R"(<object name="Ridge"><SpriteRenderer sprite="Test/Other/ridge"/></object>)");
        auto& r = *o.get<SpriteRenderer>();
        // Held here because r.sprite is about to be replaced, and the loop puts this sprite back
        // in each round.
        const SpriteRef inPieces = r.sprite;
        ASSERT_GT(inPieces->pieces().size(), 1u) << "baked in pieces";
        // A sprite cut at run time has no pieces: it is the same rectangle drawn whole.
        const SpriteRef whole =
            inPieces->crop(inPieces->rect(), inPieces->normalizedPivot(), inPieces->pixelsPerUnit());
        struct Case {
            const char* what;
            float scale;
            float turn;     // degrees
            double differ;  // the share of the screen's pixels that may differ
        };
        // Scaled or turned, a piece's edge may sample its neighbour's texel where the whole would not.
        const Case cases[] = {{"at its own size", 1, 0, 0.0}, {"scaled", 0.73f, 0, 0.01}, {"turned", 1, 10, 0.01}};
        for (const Case& c : cases) {
            o.transform().setLocalScale({c.scale, c.scale, 1});
            o.transform().setLocalEulerAngles({0, 0, c.turn});
            r.sprite = whole;
            const Picture expected = renderer_->capture();
            // The count is that of the last picture drawn, so it is read before the next capture
            // replaces it.
            const double wholeArea = renderer_->pixelsPainted();
            r.sprite = inPieces;
            const Picture drawn = renderer_->capture();
            EXPECT_LT(renderer_->pixelsPainted(), 0.85 * wholeArea) << c.what << ": the empty sky is left out";
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (!near(drawn.at(x, y), expected.at(x, y), 0.02f)) ++differing;
            // At its own size not one pixel may differ; scaled or turned, 1% of 320 by 240 allows
            // 768.
            EXPECT_LE(differing, c.differ * drawn.width() * drawn.height()) << c.what;
        }
        destroy(o);
    }
};

class Drawing : public PictureChecks {};

// Runs the same checks through OnSoftware, so that both ways of drawing answer to the same
// colours.
class SoftwareDrawing : public OnSoftware<PictureChecks> {};

TEST_F(Drawing, SortsByLayerThenOrderThenTreeOrder) {
    struct Case {
        const char* what;
        const char* first;  // earlier in the tree
        const char* second;
        Color front;
    };
    // From the second case on, the rule under test is set against weaker ones that would give the
    // other colour: red in UI with order -5 still covers blue in Default with order 100. A
    // renderer that names no layer is in Default.
    const Case cases[] = {
        {"the tree order breaks ties", R"(sprite="Test/Props/red")", R"(sprite="Test/Other/blue")", blue},
        {"a higher order is in front", R"(sprite="Test/Props/red" order="2")", R"(sprite="Test/Other/blue" order="1")",
         red},
        {"a later layer beats any order", R"(sprite="Test/Props/red" sortingLayer="UI" order="-5")",
         R"(sprite="Test/Other/blue" order="100")", red},
        {"Background lies behind Default", R"(sprite="Test/Props/red")",
         R"(sprite="Test/Other/blue" sortingLayer="Background" order="9")", red},
        {"Foreground lies in front of Default", R"(sprite="Test/Props/red" sortingLayer="Foreground" order="-1")",
         R"(sprite="Test/Other/blue" order="3")", red},
    };
    draw();
    camera();
    for (const Case& c : cases) {
        Object& root = build(fmt::format(R"(<object name="Pair">
            <object name="First"><SpriteRenderer {}/></object>
            <object name="Second"><SpriteRenderer {}/></object></object>)",
                                         c.first, c.second));
        EXPECT_TRUE(near(colorAt({0, 0}), c.front)) << c.what;
        destroy(root);
    }

    // Neither names a layer or an order, so only the tree decides, and there a parent comes before
    // its children.
    build(R"(<object name="Parent"><SpriteRenderer sprite="Test/Props/red"/>
               <object name="Child"><SpriteRenderer sprite="Test/Other/blue"/></object></object>)");
    EXPECT_TRUE(near(colorAt({0, 0}), blue)) << "a child is drawn after its parent";
}

TEST_F(Drawing, TheGameMayDefineItsOwnLayers) {
    // The names run from back to front and replace the built-in set: Hills is 1, Default 2, Ground
    // 3. So red on Ground covers blue on Hills despite its order of 50, and Foreground is no
    // longer known.
    SortingLayers::define({"Sky", "Hills", "Default", "Ground", "UI"});
    draw();
    camera();
    build(R"(<object name="Pair">
        <object name="First"><SpriteRenderer sprite="Test/Props/red" sortingLayer="Ground"/></object>
        <object name="Second"><SpriteRenderer sprite="Test/Other/blue" sortingLayer="Hills" order="50"/></object>
        </object>)");
    EXPECT_TRUE(near(colorAt({0, 0}), red));
    EXPECT_EQ(SortingLayers::find("Hills"), 1);
    EXPECT_EQ(SortingLayers::find("Foreground"), -1);
    EXPECT_THROW(SortingLayers::define({"Sky", "Ground"}), std::invalid_argument) << "Default is where renderers start";
    EXPECT_THROW(SpriteRenderer().sortingLayer = "Foreground", std::invalid_argument);
}

TEST_F(Drawing, PicturesOfOneTextureFollowingEachOtherAreOneDrawCall) {
    struct Case {
        const char* what;
        std::vector<std::string> sprites;  // in order
        int calls;
    };
    std::vector<std::string> thousand(1000, "Test/Props/red");
    // Every third sprite is another one of the same atlas, so the texture never changes and one
    // call still suffices.
    for (size_t i = 0; i < thousand.size(); i += 3) thousand[i] = "Test/Props/bar";
    // A call ends when the next picture needs another texture. Red, white, blue, blue makes two
    // runs; the same four sprites with the atlases alternating make four.
    const Case cases[] = {
        {"five sprites of one atlas",
         {"Test/Props/red", "Test/Props/white", "Test/Props/arrow", "Test/Props/bar", "Test/Props/frame"},
         1},
        {"a thousand sprites of one atlas", thousand, 1},
        {"two atlases one after the other",
         {"Test/Props/red", "Test/Props/white", "Test/Other/blue", "Test/Other/blue"},
         2},
        {"two atlases taking turns", {"Test/Props/red", "Test/Other/blue", "Test/Props/white", "Test/Other/blue"}, 4},
    };
    draw();
    camera();
    for (const Case& c : cases) {
        std::string xml = R"(<object name="Set">)";
        // The order equals the index, so the sprites are drawn as listed. Their places repeat
        // after five, from -0.6 to 0.6, which keeps even a thousand of them in view.
        for (size_t i = 0; i < c.sprites.size(); ++i)
            xml += fmt::format(R"(<object name="S{}" at="{} 0"><SpriteRenderer sprite="{}" order="{}"/></object>)", i,
                               static_cast<float>(i % 5) * 0.3f - 0.6f, c.sprites[i], i);
        Object& set = build(xml + "</object>");
        frames(1);
        EXPECT_EQ(renderer_->drawCalls(), c.calls) << c.what;
        destroy(set);
    }
    // The counter keeps the value of the last picture, so a frame without the set has to be drawn
    // before it can read 0.
    frames(1);
    EXPECT_EQ(renderer_->drawCalls(), 0) << "nothing to draw";
}

TEST_F(Drawing, TintsMultiplyAndFlipsMirrorAboutThePivot) {
    draw();
    camera();
    expectTintsAndFlips();
}

TEST_F(Drawing, ASpriteInPiecesLooksAsItDoesWhole) {
    draw();
    camera();
    expectPiecesLookAsTheWhole();
}

TEST_F(SoftwareDrawing, CopiedRectanglesLookAsTheTrianglesDo) {
    draw();
    camera();
    expectTintsAndFlips();
    expectPiecesLookAsTheWhole();
    // A sliced frame is nine copies, and the mesh of a radial fill stays triangles.
    Object& o = build(R"(<object name="Panel"><SpriteRenderer sprite="Test/Props/frame" drawMode="Sliced" size="3 2"/>
                         </object>)");
    EXPECT_TRUE(near(colorAt({-1.4f, 0}), blue)) << "inside the left border";
    EXPECT_TRUE(near(colorAt({-1.0f, 0}), Color::white())) << "the stretched middle";
    destroy(o);
    build(R"(<object name="Fill"><SpriteRenderer sprite="Test/Props/white" radialFill="0.5"/></object>)");
    EXPECT_TRUE(near(colorAt({0.1f, 0}), Color::white())) << "the half swept";
    EXPECT_TRUE(near(colorAt({-0.1f, 0}), grey)) << "the half not";
}

TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotDrawn) {
    draw();
    camera();
    Object& ridge = build(R"(<object name="Ridge"><SpriteRenderer sprite="Test/Other/ridge" order="1"/></object>)");
    auto& r = *ridge.get<SpriteRenderer>();
    const Rect box = r.bounds();
    frames(1);
    // What the ridge paints by itself; the square's share is read as the growth over it.
    const double alone = renderer_->pixelsPainted();
    // The ridge's opaque ground is its lowest 0.8 units; its crest lets the sky through.
    const glm::vec2 inGround(box.min.x + 0.75f, box.min.y + 0.4f), atCrest(box.min.x + 0.75f, box.max.y - 0.3f);
    struct Case {
        const char* what;
        glm::vec2 at;
        int order;
        float ridgeOpacity;
        bool drawn;
    };
    // The square is 50 by 50 pixels, 2500 in all. In the ground it spans 0.15 to 0.65 units above
    // the ridge's foot, wholly behind the opaque 0.8, so at order 0 it adds nothing. At opacity
    // 0.9 the ground hides nothing and the square is counted again.
    const Case cases[] = {
        {"behind the ground", inGround, 0, 1.0f, false},
        {"in front of the ground", inGround, 2, 1.0f, true},
        {"behind the crest", atCrest, 0, 1.0f, true},
        {"behind the ground made see-through", inGround, 0, 0.9f, true},
    };
    for (const Case& c : cases) {
        // Set in each round, so that the opacity of one case does not reach the next.
        r.color = Color::white().withAlpha(c.ridgeOpacity);
        Object& square = build(fmt::format(R"(<object name="Square" at="{} {}" scale="0.5 0.5 1">
            <SpriteRenderer sprite="Test/Props/red" order="{}"/></object>)",
                                           c.at.x, c.at.y, c.order));
        frames(1);
        EXPECT_NEAR(renderer_->pixelsPainted(), alone + (c.drawn ? 2500.0 : 0.0), 1.0) << c.what;
        if (!c.drawn) {
            EXPECT_FALSE(near(colorAt(c.at), red)) << c.what << ": the ground shows";
        }
        destroy(square);
    }
}

TEST_F(Drawing, WhatAnOpaquePictureHidesOfAnEdgeIsCutOff) {
    draw();
    camera();
    Object& ridge = build(R"(<object name="Ridge"><SpriteRenderer sprite="Test/Other/ridge" order="1"/></object>)");
    const Rect box = ridge.get<SpriteRenderer>()->bounds();
    frames(1);
    const double alone = renderer_->pixelsPainted();
    // A square a unit wide, its lower 0.4 behind the ridge's opaque ground (its lowest 0.8 units) and the rest
    // above the crest, in the open.
    build(fmt::format(R"(<object name="Square" at="{} {}"><SpriteRenderer sprite="Test/Props/red"/></object>)",
                      box.min.x + 1.5f, box.min.y + 0.9f));
    frames(1);
    // The square spans 0.4 to 1.4 units above the ridge's foot, so 40 of its 100 rows are hidden
    // and 60 are left. Around 61 rows of 100 pixels, the tolerance admits 60 to 62, a row or two
    // for the edge.
    EXPECT_NEAR(renderer_->pixelsPainted(), alone + 100.0 * 61.0, 100.0) << "its hidden part is cut off";
    EXPECT_TRUE(near(colorAt({box.min.x + 1.5f, box.min.y + 1.3f}), red)) << "the rest is drawn";
    EXPECT_TRUE(near(colorAt({box.min.x + 1.5f, box.min.y + 0.6f}), Color::bytes(0x40, 0x80, 0xc0)))
        << "the ground in front";
}

TEST_F(SoftwareDrawing, PicturesSideBySideMeetWithoutAGap) {
    draw();  // 320 x 240 pixels, 100 a unit, x = 0 at pixel 160
    camera();
    // Squares 73.5 pixels wide, the first from pixel 100.6, the second from 174.1: a copy whose position and width
    // were each cut to whole pixels would leave pixel 173 bare.
    for (const float x : {-0.2265f, 0.5085f})
        build(fmt::format(R"(<object name="S" at="{} 0" scale="0.735"><SpriteRenderer sprite="Test/Props/red"/>
                             </object>)",
                          x));
    const Picture drawn = renderer_->capture();
    // The two squares together reach from 100.6 to 247.6. The scan keeps clear of both outer
    // edges, where a pixel is only partly covered, and runs along the middle row of the screen,
    // which crosses both squares.
    for (int x = 102; x < 246; ++x) EXPECT_TRUE(near(drawn.at(x, 120), red)) << "at pixel " << x;
}

TEST_F(SoftwareDrawing, AFrameIsShownWithoutASecondRenderer) {
    draw();
    camera();
    // The check below means something only once a frame has gone to the window.
    frames(1);
    // SDL would otherwise show the window's pixels through an accelerated renderer of its own, uploading them
    // every frame; it names what it keeps for that on the window.
    EXPECT_EQ(SDL_GetWindowData(window_->sdl(), "_SDL_WindowTextureData"), nullptr);
}

TEST(RectangleCopies, AreUprightQuadsOfOneColour) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255}, red{255, 0, 0, 255};
    // Corners in drawing order, as a sprite gives them: its bottom left first, on a screen whose y runs down.
    const auto quad = [&](glm::vec2 a, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvC) {
        // The corners go round the quad: a, across to c.x, then c, then back to a.x, with the
        // texture coordinates going the same way.
        return std::array<Vertex, 4>{Vertex{a, white, uvA}, Vertex{{c.x, a.y}, white, {uvC.x, uvA.y}},
                                     Vertex{c, white, uvC}, Vertex{{a.x, c.y}, white, {uvA.x, uvC.y}}};
    };
    const glm::ivec2 texture{200, 100};
    auto plain = quad({10, 60}, {50, 20}, {0.25f, 1.0f}, {0.5f, 0.5f});
    auto r = asRectangleCopy(plain[0], plain[1], plain[2], plain[3], texture);
    ASSERT_TRUE(r);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. On a texture of 200 by 100, u from 0.25 to 0.5 starts at pixel 50 and is 50 wide,
    // and v from 0.5 to 1 starts at 50 and is 50 high. The screen rectangle starts at its upper
    // left, (10, 20), though the first corner was the lower left.
    EXPECT_EQ((std::array<float, 4>{r->x, r->y, r->w, r->h}), (std::array<float, 4>{10, 20, 40, 40}));
    EXPECT_EQ((std::array<int, 4>{r->u, r->v, r->uw, r->vh}), (std::array<int, 4>{50, 50, 50, 50}));
    EXPECT_FALSE(r->mirrorX || r->mirrorY);

    auto mirrored = quad({50, 60}, {10, 20}, {0.25f, 1.0f}, {0.5f, 0.5f});
    r = asRectangleCopy(mirrored[0], mirrored[1], mirrored[2], mirrored[3], texture);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->mirrorX && !r->mirrorY) << "its corners swapped across";
    EXPECT_EQ(r->x, 10);

    // A copy carries one colour, so a single corner of another colour rules it out.
    auto tinted = plain;
    tinted[2].color = red;
    EXPECT_FALSE(asRectangleCopy(tinted[0], tinted[1], tinted[2], tinted[3], texture)) << "colours that blend";
    auto turned = plain;
    // With u and v exchanged, moving across the screen runs down the texture, which no mirroring
    // of an upright copy can give.
    for (Vertex& v : turned) v.uv = {v.uv.y, v.uv.x};
    EXPECT_FALSE(asRectangleCopy(turned[0], turned[1], turned[2], turned[3], texture)) << "a quarter turn";
    auto leaning = plain;
    // Corners 1 and 2 are the two on the right: moved down half a pixel, they tilt the top and
    // bottom edges.
    leaning[1].position.y += 0.5f;
    leaning[2].position.y += 0.5f;
    EXPECT_FALSE(asRectangleCopy(leaning[0], leaning[1], leaning[2], leaning[3], texture)) << "a slant";
}

TEST_F(Drawing, ACroppedBarShowsPartOfItsSprite) {
    draw();
    camera();
    // The bar is 2 units wide, its pivot on its left edge; it starts at x = -1.
    Object& bar = build(R"(<object name="Bar" at="-1 0"><SpriteRenderer sprite="Test/Props/bar"/></object>)");
    auto& r = *bar.get<SpriteRenderer>();
    const SpriteRef full = r.sprite;
    EXPECT_NEAR(full->bounds().size().x, 2.0f, 1e-4);
    EXPECT_NEAR(full->bounds().min.x, 0.0f, 1e-4);
    EXPECT_TRUE(near(colorAt({0.5f, 0}), green));

    // Cut as the game's bars cut: the rectangle's width times the value, pivot at the left middle.
    PixelRect half = full->rect();
    half.width *= 0.5f;
    // The cut piece keeps the scale of the whole: half the width in pixels at the same pixels per
    // unit is 1 unit instead of 2.
    const float pixelsPerUnit = full->rect().width / full->bounds().size().x;
    r.sprite = full->crop(half, {0, 0.5f}, pixelsPerUnit);
    EXPECT_NEAR(r.sprite->bounds().min.x, 0.0f, 1e-4);
    EXPECT_NEAR(r.sprite->bounds().max.x, 1.0f, 1e-4);
    EXPECT_NEAR(r.bounds().max.x, 0.0f, 1e-4);
    EXPECT_TRUE(near(colorAt({-0.5f, 0}), green));
    EXPECT_TRUE(near(colorAt({0.5f, 0}), grey));

    // The renderer's own fill does the same without a new sprite, and keeps the bar's bounds.
    r.sprite = full;
    r.fill = {0.5f, 1.0f};
    EXPECT_NEAR(r.bounds().max.x, 1.0f, 1e-4);
    EXPECT_TRUE(near(colorAt({-0.5f, 0}), green));
    EXPECT_TRUE(near(colorAt({0.5f, 0}), grey));
    // Filled from the right, the same 0.5 shows x from 0 to 1 instead of -1 to 0.
    r.fillOrigin = FillOrigin::BottomRight;
    EXPECT_TRUE(near(colorAt({-0.5f, 0}), grey));
    EXPECT_TRUE(near(colorAt({0.5f, 0}), green));
    r.fill = {0.0f, 1.0f};
    EXPECT_TRUE(near(colorAt({0.5f, 0}), grey)) << "an empty bar";
}

TEST_F(Drawing, ARadialFillSweepsClockwiseFromTheTop) {
    struct Case {
        float fill;
        Color topRight, bottomRight, bottomLeft, topLeft;
    };
    // Each 0.25 adds a quarter of the square, in the order top right, bottom right, bottom left,
    // top left. The four points tested lie one in each quarter, well off the lines where a sweep
    // ends.
    const Case cases[] = {
        {1.0f, red, red, red, red},   {0.25f, red, grey, grey, grey}, {0.5f, red, red, grey, grey},
        {0.75f, red, red, red, grey}, {0.0f, grey, grey, grey, grey},
    };
    draw();
    camera();
    auto& r = *build(R"(<object name="Ring"><SpriteRenderer sprite="Test/Props/red"/></object>)").get<SpriteRenderer>();
    for (const Case& c : cases) {
        r.radialFill = c.fill;
        // One picture serves all four points, where colorAt would draw for each. worldToWindow
        // counts y from the top, as the picture's rows do.
        const Picture shot = renderer_->capture();
        auto at = [&](glm::vec2 p) {
            const glm::vec2 px = Camera::main()->worldToWindow(glm::vec3(p, 0));
            return shot.at(static_cast<int>(px.x), static_cast<int>(px.y));
        };
        EXPECT_TRUE(near(at({0.3f, 0.2f}), c.topRight)) << c.fill;
        EXPECT_TRUE(near(at({0.3f, -0.2f}), c.bottomRight)) << c.fill;
        EXPECT_TRUE(near(at({-0.3f, -0.2f}), c.bottomLeft)) << c.fill;
        EXPECT_TRUE(near(at({-0.3f, 0.2f}), c.topLeft)) << c.fill;
    }
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBordersWhereScalingStretchesThem) {
    draw();
    camera();
    // The frame is 1 x 1 with blue borders 0.2 wide around white.
    Object& o = build(R"(<object name="Panel"><SpriteRenderer sprite="Test/Props/frame" drawMode="Sliced" size="3 2"/>
                         </object>)");
    auto& r = *o.get<SpriteRenderer>();
    EXPECT_NEAR(r.bounds().size().x, 3.0f, 1e-4);
    // The panel reaches from -1.5 to 1.5 and its left border stays 0.2 wide, up to -1.3, so -1.4
    // is blue and -1.0 white.
    EXPECT_TRUE(near(colorAt({-1.4f, 0}), blue)) << "inside the left border";
    EXPECT_TRUE(near(colorAt({-1.0f, 0}), Color::white())) << "the stretched middle";
    EXPECT_TRUE(near(colorAt({0, 0.9f}), blue)) << "inside the top border";

    r.drawMode = DrawMode::Simple;
    // Stretched to three times its width, the border is 0.6 wide and reaches to -0.9, so -1.0
    // turns blue.
    o.transform().setLocalScale({3, 2, 1});
    EXPECT_TRUE(near(colorAt({-1.0f, 0}), blue)) << "scaled, the border grows";
}

TEST_F(Drawing, ThePixelsPaintedAreTheAreaOfWhatIsDrawnWithinTheScreen) {
    draw();  // 320 x 240 pixels, 100 a unit
    camera();
    // A sliced frame is nine quads that tile its rectangle exactly: 3 x 2 units, 300 x 200 pixels.
    Object& o = build(R"(<object name="Panel"><SpriteRenderer sprite="Test/Props/frame" drawMode="Sliced" size="3 2"/>
                         </object>)");
    struct Case {
        const char* what;
        glm::vec2 at;
        double pixels;
    };
    // Moved to x = 1.6, the panel spans 0.1 to 3.1 and the screen ends at 1.6, which leaves 150
    // columns. Moved up by 1.2, it spans 0.2 to 2.2 against a top edge at 1.2, which leaves 100
    // rows.
    const Case cases[] = {
        {"all within the screen", {0, 0}, 300.0 * 200.0},
        {"its left half within, from 0.1 to 1.6 units", {1.6f, 0}, 150.0 * 200.0},
        {"a corner within", {1.6f, 1.2f}, 150.0 * 100.0},
        {"out of view", {10, 0}, 0.0},
    };
    for (const Case& c : cases) {
        o.transform().setPosition(glm::vec3(c.at, 0));
        frames(1);
        EXPECT_NEAR(renderer_->pixelsPainted(), c.pixels, 1.0) << c.what;
    }
    o.transform().setPosition(glm::vec3(0, 0, 0));
    // Larger than the screen now, the panel counts only for the screen's 76800 pixels; with the
    // second one over it the sum is 153600.
    o.get<SpriteRenderer>()->size = {10, 10};
    // See-through, so that it hides nothing.
    build(R"(<object name="Over"><SpriteRenderer sprite="Test/Props/frame" drawMode="Sliced" size="20 20" order="1"
                                                color="1 1 1 0.9"/></object>)");
    frames(1);
    EXPECT_NEAR(renderer_->pixelsPainted(), 2 * 320.0 * 240.0, 1.0) << "two pictures over the screen paint it twice";

    // Triangles the edges cut, in a 20 x 20 target.
    EXPECT_NEAR(clippedTriangleArea({-10, -10}, {30, -10}, {-10, 30}, {20, 20}), 200.0, 1e-3) << "by two edges";
    EXPECT_NEAR(clippedTriangleArea({-100, -100}, {300, -100}, {-100, 300}, {20, 20}), 400.0, 1e-3) << "all over";
    // The long side runs along x + y = 40, just through the target's corner at (20, 20), so the
    // part inside is a full 10 by 10 square.
    EXPECT_NEAR(clippedTriangleArea({10, 10}, {30, 10}, {10, 30}, {20, 20}), 100.0, 1e-3) << "past a corner";
    EXPECT_NEAR(clippedTriangleArea({0, 0}, {10, 0}, {0, 10}, {20, 20}), 50.0, 1e-3) << "within, on an edge";
    EXPECT_EQ(clippedTriangleArea({-5, 0}, {-1, 0}, {-1, 10}, {20, 20}), 0.0) << "outside";
}

TEST_F(Drawing, AnOutlineSurroundsTheShape) {
    draw();
    camera();
    build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red" outlineWidth="0.05" outlineColor="#00ff00"/>
             </object>)");
    EXPECT_TRUE(near(colorAt({0, 0}), red));
    EXPECT_TRUE(near(colorAt({0.52f, 0}), green));
    EXPECT_TRUE(near(colorAt({0, -0.52f}), green));
    EXPECT_TRUE(near(colorAt({0.6f, 0}), grey));
}

TEST_F(Drawing, DrawOffsetsMoveThePictureOfAnObjectAndItsChildren) {
    draw();
    camera();
    Object& body = build(R"(<object name="Body"><object name="Skin"><SpriteRenderer sprite="Test/Props/red"/></object>
                            </object>)");
    // Set on the parent alone: the child's picture moves with it, while the child's bounds keep to
    // the transforms.
    body.drawOffset = {1.0f, 0.0f, 0.0f};
    EXPECT_TRUE(near(colorAt({1.0f, 0}), red));
    EXPECT_TRUE(near(colorAt({0, 0}), grey));
    EXPECT_NEAR(body.child("Skin")->get<SpriteRenderer>()->bounds().center().x, 0.0f, 1e-5) << "the logic stays";
}

TEST_F(Drawing, VisibilityFollowsTheMainCamerasView) {
    drawNothing();
    camera();
    Object& o = build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)");
    auto& r = *o.get<SpriteRenderer>();
    std::vector<bool> heard;
    r.visibilityChanged.subscribe([&](bool visible) { heard.push_back(visible); });
    EXPECT_FALSE(r.isVisible()) << "before any frame";
    frames(1);
    EXPECT_TRUE(r.isVisible());
    o.transform().setPosition(glm::vec3(2.0f, 0, 0));
    frames(1);
    EXPECT_TRUE(r.isVisible()) << "still overlapping the view's edge at 1.6";
    o.transform().setPosition(glm::vec3(10.0f, 0, 0));
    frames(1);
    EXPECT_FALSE(r.isVisible());
    // Brought back into view first, so that switching it off is a change to report.
    o.transform().setPosition(glm::vec3(0, 0, 0));
    frames(1);
    r.setEnabled(false);
    frames(2);
    EXPECT_FALSE(r.isVisible()) << "switched off";
    // There is one entry for each change and none for frames in which the state stayed the same.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Drawing, FramesThatOnlyLookTrackTheViewAndKeepTheLastCountDrawn) {
    draw();
    camera();
    Object& o = build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)");
    auto& r = *o.get<SpriteRenderer>();
    std::vector<bool> heard;
    r.visibilityChanged.subscribe([&](bool visible) { heard.push_back(visible); });
    frames(1);
    EXPECT_EQ(renderer_->drawCalls(), 1);
    EXPECT_TRUE(renderer_->drawing());

    // From here on, frames still track what is in view but draw nothing, so the count stays that
    // of the last picture drawn.
    renderer_->setDrawing(false);
    EXPECT_FALSE(renderer_->drawing());
    build(R"(<object name="T"><SpriteRenderer sprite="Test/Other/blue" order="1"/>
               <object name="U"><SpriteRenderer sprite="Test/Props/white" order="2"/></object></object>)");
    o.transform().setPosition(glm::vec3(10.0f, 0, 0));
    frames(1);
    EXPECT_FALSE(r.isVisible());
    o.transform().setPosition(glm::vec3(0, 0, 0));
    frames(1);
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(renderer_->drawCalls(), 1) << "of the last frame drawn";

    EXPECT_TRUE(near(colorAt({0, 0}), Color::white())) << "a capture still draws";
    // Red, blue and white come from Props, Other and Props again, so each needs a call of its own.
    EXPECT_EQ(renderer_->drawCalls(), 3) << "and counts as drawn";
    o.transform().setPosition(glm::vec3(10.0f, 0, 0));
    // The red square has left the view, so two calls remain; but no frame has run since the move,
    // so isVisible still gives the old answer.
    renderer_->capture();
    EXPECT_TRUE(r.isVisible()) << "a capture tracks nothing";
    EXPECT_EQ(renderer_->drawCalls(), 2);

    renderer_->setDrawing(true);
    o.transform().setPosition(glm::vec3(0, 0, 0));
    frames(1);
    EXPECT_EQ(renderer_->drawCalls(), 3) << "drawn again";
}

TEST_F(Drawing, HalfQualityTexturesDrawAtTheSameWorldSize) {
    Texture::setQuality(TextureQuality::Half);
    draw();
    camera();
    auto& r = *build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)").get<SpriteRenderer>();
    const Atlas& atlas = r.sprite->atlas();
    ASSERT_NE(atlas.texture(), nullptr);
    EXPECT_EQ(atlas.texture()->size(), (atlas.size() + 1) / 2);
    // The sprite's size in units does not follow that of its texture: it is still one unit wide
    // and ends at 0.5, between the two points tested.
    EXPECT_NEAR(r.bounds().size().x, 1.0f, 1e-4);
    EXPECT_TRUE(near(colorAt({0.45f, 0}), red));
    EXPECT_TRUE(near(colorAt({0.55f, 0}), grey));

    Texture::setQuality(TextureQuality::Full);
    EXPECT_TRUE(near(colorAt({0.45f, 0}), red));
    EXPECT_EQ(atlas.texture()->size(), atlas.size()) << "loaded again at the next use";
}

TEST_F(Drawing, AnAtlasIsFreedWhenNothingHoldsItsSprites) {
    draw();
    camera();
    EXPECT_EQ(assets_->cachedCount(), 0u);
    Object& o = build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/>
                           <object name="T"><SpriteRenderer sprite="Test/Props/bar"/></object></object>)");
    // A weak pointer watches the atlas without holding it; a shared one would itself keep the
    // atlas alive through freeUnused.
    std::weak_ptr<const Atlas> atlas = o.get<SpriteRenderer>()->sprite->atlas().shared_from_this();
    EXPECT_EQ(assets_->cachedCount(), 1u) << "one atlas for both sprites";
    ASSERT_NE(atlas.lock()->texture(), nullptr) << "loaded with the scene that needs it";
    assets_->freeUnused();
    EXPECT_FALSE(atlas.expired()) << "held by the scene";
    destroy(o);
    // The frame lets the destroyed objects go, and with them their hold on the atlas, before
    // unused assets are freed.
    frames(1);
    assets_->freeUnused();
    EXPECT_TRUE(atlas.expired());
}

TEST_F(Drawing, AScreenshotIsAPng) {
    draw();
    camera();
    build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)");
    frames(1);
    const auto file = root_ / "shot.png";
    renderer_->screenshot(file);
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with one byte that is no letter, followed by the letters PNG. The buffer
    // starts out zeroed, so an empty file fails here instead of comparing leftover memory.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // A missing folder is not created on the way: the screenshot throws.
    EXPECT_THROW(renderer_->screenshot(root_ / "no such folder" / "shot.png"), std::runtime_error);
}

}  // namespace zarn::test
