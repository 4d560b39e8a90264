/*
 * Bakes the fixture sheets kit.svg and effects.svg and checks the atlas that comes back from disk,
 * both its XML entries and its image. Each test builds its own BakedOutput, whose constructor does
 * the baking, and takes a sprite's entry from it. Where a sprite lands in the atlas is left to the
 * packer, so pixel checks start from the x and y of the entry and never from fixed atlas
 * coordinates.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "BakedOutput.h"
#include "Baker.h"

namespace zarn::baker::test {
namespace {

using Pixel = std::array<int, 4>;

// The attributes expected of one sprite entry, with size and pivot in atlas pixels. The slice is
// compared as text, so its spacing and number format count as well.
struct SpriteCase {
    const char* name;
    int w, h;
    double pivotX, pivotY, ppu;
    const char* slice;  ///< nullptr: no slice attribute.
};

TEST(Atlas, DescribesEachSpriteInPixels) {
    // The sheet's viewBox starts at -100 -50 and its data-scale is 2.
    const BakedOutput baked(fixture("kit.svg"), "Ui/Kit");
    const pugi::xml_node atlas = baked.atlas.child("atlas");
    EXPECT_STREQ(atlas.attribute("image").value(), "Kit.png");
    EXPECT_EQ(atlas.attribute("width").as_int(), baked.width);
    EXPECT_EQ(atlas.attribute("height").as_int(), baked.height);
    const SpriteCase cases[] = {
        // Drawn bounds at the sheet's scale; nine-slice borders scaled with it.
        {"panel", 200, 120, 100, 60, 200, "60 40 60 40"},
        // data-box cuts the drawing to the box, whatever spills out.
        {"soil", 100, 100, 50, 50, 200, nullptr},
        // The sprite's own data-scale and pivot.
        {"sky", 20, 40, 10, 40, 50, nullptr},
        {"flag", 40, 30, 20, 15, 200, nullptr},
        // The stroke counts: 40 wide plus 2 on each side.
        {"framed", 88, 88, 44, 44, 200, nullptr},
    };
    for (const SpriteCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        const pugi::xml_node sprite = baked.sprite(expected.name);
        // For "framed", 40 units and a stroke of 2 on each side make 44, which the sheet's scale
        // of 2 turns into 88 pixels with the pivot at 44.
        EXPECT_EQ(sprite.attribute("w").as_int(), expected.w);
        EXPECT_EQ(sprite.attribute("h").as_int(), expected.h);
        EXPECT_DOUBLE_EQ(sprite.attribute("pivotX").as_double(), expected.pivotX);
        EXPECT_DOUBLE_EQ(sprite.attribute("pivotY").as_double(), expected.pivotY);
        EXPECT_DOUBLE_EQ(sprite.attribute("ppu").as_double(), expected.ppu);
        if (expected.slice) {
            EXPECT_STREQ(sprite.attribute("slice").value(), expected.slice);
        } else {
            // A missing attribute tests false in pugixml, while an empty one would test true, so
            // this asks for no slice attribute at all.
            EXPECT_FALSE(sprite.attribute("slice"));
        }
    }
    // This sheet must bake without a single message; a new warning from the baker shows up here.
    EXPECT_TRUE(baked.warnings.empty()) << baked.warnings;
}

TEST(Atlas, PixelsShowTheSpriteWhereTheRectSays) {
    const BakedOutput baked(fixture("kit.svg"), "Ui/Kit");
    const pugi::xml_node flag = baked.sprite("flag");
    const int x = flag.attribute("x").as_int();
    const int y = flag.attribute("y").as_int();
    // The flag is 40 x 30 pixels, so offsets 39 and 29 reach its last column and row. Three
    // colours over four corners show up a flipped or shifted image: red and blue on top, green
    // along the bottom.
    EXPECT_EQ(baked.pixel(x, y), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(baked.pixel(x + 39, y), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(baked.pixel(x, y + 29), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(baked.pixel(x + 39, y + 29), (Pixel{0, 255, 0, 255}));

    const pugi::xml_node soil = baked.sprite("soil");
    // The four corners and the middle of the 100 x 100 sprite. An edge that only partly covered
    // its pixels would show as alpha below 255 at a corner.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}, {50, 50}}) {
        EXPECT_EQ(baked.pixel(soil.attribute("x").as_int() + dx, soil.attribute("y").as_int() + dy),
                  (Pixel{0x80, 0x40, 0x20, 255}))
            << "a box cut through a drawing is opaque to its edges, at " << dx << " " << dy;
    }
}

TEST(Atlas, PaddingRepeatsTheEdgePixels) {
    const BakedOutput baked(fixture("kit.svg"), "Ui/Kit");
    for (const pugi::xml_node sprite : baked.atlas.child("atlas").children("sprite")) {
        SCOPED_TRACE(sprite.attribute("name").value());
        const int x0 = sprite.attribute("x").as_int();
        const int y0 = sprite.attribute("y").as_int();
        // The last column inside the sprite, not one past it: x 10 with w 5 gives 14.
        const int x1 = x0 + sprite.attribute("w").as_int() - 1;
        const int y1 = y0 + sprite.attribute("h").as_int() - 1;
        // The loops below read kAtlasPadding pixels beyond the sprite on each side, and pixel()
        // needs coordinates inside the image. These checks therefore stop the test instead of
        // letting it go on.
        ASSERT_GE(x0, kAtlasPadding);
        ASSERT_GE(y0, kAtlasPadding);
        ASSERT_LT(x1 + kAtlasPadding, baked.width);
        ASSERT_LT(y1 + kAtlasPadding, baked.height);
        // Counted rather than checked one by one, so a bad sprite gives one failure with a number
        // instead of one for each pixel.
        int mismatches = 0;
        for (int x = x0 - kAtlasPadding; x <= x1 + kAtlasPadding; ++x) {
            for (int y = y0 - kAtlasPadding; y <= y1 + kAtlasPadding; ++y) {
                const bool outside = x < x0 || x > x1 || y < y0 || y > y1;
                // Clamping finds the sprite pixel nearest to a padding pixel. Beside an edge that
                // is the edge pixel of the same row or column, and in the corner areas it is the
                // sprite's corner pixel.
                const int edgeX = std::clamp(x, x0, x1);
                const int edgeY = std::clamp(y, y0, y1);
                if (outside && baked.pixel(x, y) != baked.pixel(edgeX, edgeY)) ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Atlas, TransparentPixelsTakeTheColourOfTheirVisibleNeighbours) {
    // The ball is pure red with soft edges: filtering must not pull black into them.
    const BakedOutput baked(fixture("kit.svg"), "Ui/Kit");
    const pugi::xml_node ball = baked.sprite("ball");
    const int x0 = ball.attribute("x").as_int();
    const int y0 = ball.attribute("y").as_int();
    const int w = ball.attribute("w").as_int();
    const int h = ball.attribute("h").as_int();
    ASSERT_EQ(w, 40);
    // Pixels fall into three kinds: clear with alpha 0, soft with alpha between, and opaque. The
    // two counters record that the kinds this test is about really occurred.
    int clear = 0;
    int soft = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Pixel p = baked.pixel(x, y);
            if (p[3] > 0 && p[3] < 255) ++soft;
            if (p[3] > 0) {
                // With colour multiplied by alpha, a half-transparent red would read about 128
                // here instead of 255.
                EXPECT_EQ(p[0], 255) << "straight alpha keeps the colour whole at " << x << " " << y;
                continue;
            }
            // Looks at the 3 x 3 block around a clear pixel. The pixel itself is in the block but
            // has alpha 0, so it cannot set the flag.
            bool besideVisible = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) besideVisible = besideVisible || baked.pixel(x + dx, y + dy)[3] > 0;
            }
            // Clear pixels with no visible neighbour are left unchecked, so their colour is free.
            if (!besideVisible) continue;
            ++clear;
            EXPECT_EQ(p, (Pixel{255, 0, 0, 0})) << "at " << x << " " << y;
        }
    }
    // Without these two checks the test would pass on a ball with hard edges, having compared
    // nothing of interest.
    EXPECT_GT(soft, 0) << "the fixture should have soft edges";
    EXPECT_GT(clear, 0) << "the fixture should have clear pixels next to visible ones";
}

TEST(Atlas, SpritesAreCutToWhatTheyPaint) {
    const BakedOutput baked(fixture("effects.svg"), "Fx/Effects");
    // A blur paints beyond its circle (60 units across); cutting at the circle would leave a hard edge.
    const pugi::xml_node glow = baked.sprite("glow");
    const int x = glow.attribute("x").as_int();
    const int y = glow.attribute("y").as_int();
    const int w = glow.attribute("w").as_int();
    const int h = glow.attribute("h").as_int();
    EXPECT_GT(w, 90);
    EXPECT_NEAR(w, h, 4);
    // The middle of the left, right, top and bottom sides, where a round glow comes closest to the
    // edge of its rect.
    for (const auto& [px, py] :
         {std::pair{x, y + h / 2}, {x + w - 1, y + h / 2}, {x + w / 2, y}, {x + w / 2, y + h - 1}}) {
        EXPECT_LT(baked.pixel(px, py)[3], 8) << "the glow has faded out at its edge " << px - x << " " << py - y;
    }
    EXPECT_EQ(baked.pixel(x + w / 2, y + h / 2)[3], 255);
    // A clip path paints less than its shapes.
    const pugi::xml_node clipped = baked.sprite("clipped");
    // The size must be that of the clipped area, and its first pixel must already be opaque green,
    // so no empty margin is left around it.
    EXPECT_EQ(clipped.attribute("w").as_int(), 20);
    EXPECT_EQ(clipped.attribute("h").as_int(), 20);
    EXPECT_EQ(baked.pixel(clipped.attribute("x").as_int(), clipped.attribute("y").as_int()), (Pixel{0, 255, 0, 255}));
}

TEST(Atlas, WarnsWhenABoxIsNoWholeNumberOfPixels) {
    // 30 units at data-scale 0.33 are 9.9 pixels: a tile so cut cannot meet its neighbour exactly.
    const BakedOutput baked(fixture("effects.svg"), "Fx/Effects");
    // The 9.9 pixels are rounded up to a whole 10, and the bake goes on with a warning instead of
    // an error.
    EXPECT_EQ(baked.sprite("tile").attribute("w").as_int(), 10);
    // Searched for as a part of the text, since the message may put a folder before the file name;
    // the 8 is the line in the sheet.
    EXPECT_NE(baked.warnings.find("effects.svg:8: warning: data-box of \"tile\" is 9.9 x 9.9 pixels"),
              std::string::npos)
        << baked.warnings;
}

}  // namespace
}  // namespace zarn::baker::test
