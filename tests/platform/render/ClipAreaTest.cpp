// A clip area lets through only the part of the drawables below it that lies inside it, however they are drawn.

#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/ClipArea.h"

namespace zarn::test {

class ClipAreaChecks : public RenderFixture {
protected:
    void expectCuts() {
        struct Case {
            const char* what;
            const char* tree;  // what is drawn
            glm::vec2 at;
            Color seen;
        };
        // A clip of the left half of the view, x from -2 to 0.
        const char* left = R"(<ClipArea size="2 4" offset="-1 0"/>)";
        const Case cases[] = {
            {"inside", R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)", {-0.3f, 0.3f}, red},
            {"outside", R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)", {0.3f, 0.3f}, grey},
            {"a turned square, cut as triangles",
             R"(<object name="S" rotation="45"><SpriteRenderer sprite="Test/Props/red"/></object>)",
             {0.15f, 0},
             grey},
            {"the turned square's inside",
             R"(<object name="S" rotation="45"><SpriteRenderer sprite="Test/Props/red"/></object>)",
             {-0.15f, 0},
             red},
            // The arrow is red on its left half, blue on its right: cut, each half keeps its place.
            {"a cut picture is not squeezed",
             R"(<object name="S" at="-0.3 0"><SpriteRenderer sprite="Test/Props/arrow"/></object>)",
             {-0.35f, 0},
             red},
            {"the arrow's right half",
             R"(<object name="S" at="-0.3 0"><SpriteRenderer sprite="Test/Props/arrow"/></object>)",
             {-0.1f, 0},
             blue},
            {"the cut is at the clip's edge",
             R"(<object name="S" at="-0.3 0"><SpriteRenderer sprite="Test/Props/arrow"/></object>)",
             {0.05f, 0},
             grey},
            {"a clip inside another cuts to both",
             R"(<object name="Inner"><ClipArea size="4 2" offset="0 -1"/><SpriteRenderer sprite="Test/Props/red"/></object>)",
             {-0.3f, 0.3f},
             grey},
            {"where both let it through",
             R"(<object name="Inner"><ClipArea size="4 2" offset="0 -1"/><SpriteRenderer sprite="Test/Props/red"/></object>)",
             {-0.3f, -0.3f},
             red},
        };
        for (const Case& c : cases) {
            Object& root = build(fmt::format(R"(<object name="Window">{}{}</object>)", left, c.tree));
            EXPECT_TRUE(near(colorAt(c.at), c.seen)) << c.what;
            destroy(root);
        }
    }
};

class Clipping : public ClipAreaChecks {};

class SoftwareClipping : public OnSoftware<ClipAreaChecks> {};

TEST_F(Clipping, CutsWhatLiesBelowItToItsRectangle) {
    draw();
    camera();
    expectCuts();
}

TEST_F(SoftwareClipping, CutsWhatLiesBelowItToItsRectangle) {
    draw();
    camera();
    expectCuts();
}

TEST_F(Clipping, MovesWithItsObjectAndCountsOnlyWhatItLetsThrough) {
    Renderer& renderer = draw();
    camera();
    // A clip one unit by two, halved and moved: it lets through x 0 to 0.5 of the red unit square, all its height.
    Object& root = build(R"(<object name="Window" at="0.25 0" scale="0.5"><ClipArea size="1 2"/>
        <object name="S" at="-0.5 0" scale="2"><SpriteRenderer sprite="Test/Props/red"/></object></object>)");
    EXPECT_TRUE(near(colorAt({0.25f, 0.4f}), red));
    EXPECT_TRUE(near(colorAt({-0.25f, 0}), grey));
    EXPECT_TRUE(near(colorAt({0.25f, -0.3f}), red));
    // 50 x 100 pixels of the square, at 100 pixels a unit.
    frames(1);
    EXPECT_NEAR(renderer.pixelsPainted(), 5000.0, 200.0);

    root.get<ClipArea>()->setEnabled(false);
    EXPECT_TRUE(near(colorAt({-0.25f, 0}), red)) << "a disabled area cuts nothing";
}

}  // namespace zarn::test
