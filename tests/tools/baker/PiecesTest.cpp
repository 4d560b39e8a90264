/*
 * Checks how a sprite is cut into rectangles that can be drawn in its place, with the fully opaque
 * ones marked solid. The images are made by drawn from an alpha function, so each case decides
 * exactly which pixels are clear, translucent or opaque. expectDrawnAsWhole then shows that the
 * pieces amount to the whole and returns the area they cover, and the limits on covered area,
 * solid area and piece count judge whether the cut pays off. An empty list stands for a sprite
 * that is better drawn whole.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "SpritePieces.h"

namespace zarn::baker::test {
namespace {

/// An image whose alpha at each pixel is `alpha(x, y)`.
Image drawn(int width, int height, const std::function<int(int, int)>& alpha) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 200;
            p[3] = static_cast<std::uint8_t>(alpha(x, y));
        }
    return image;
}

/// Where a piece may be drawn in place of the whole: the pieces hold every visible pixel once, and a solid one
/// only opaque pixels. Returns the area the pieces cover.
long long expectDrawnAsWhole(const Image& image, const std::vector<SpritePiece>& pieces) {
    // One counter per pixel, row by row, at y * width + x. The cast comes before the
    // multiplication so that the product is computed in size_t and not in int.
    std::vector<int> covered(static_cast<size_t>(image.width()) * image.height(), 0);
    long long area = 0;
    for (const SpritePiece& piece : pieces) {
        const PixelRect& r = piece.rect;
        EXPECT_FALSE(r.empty());
        EXPECT_TRUE(r.within({0, 0, image.width(), image.height()}) == r) << "inside the sprite";
        area += static_cast<long long>(r.width()) * r.height();
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                ++covered[static_cast<size_t>(y) * image.width() + x];
                if (piece.solid && image.pixel(x, y)[3] != 255) {
                    ADD_FAILURE() << "a solid piece holds a pixel of alpha " << int(image.pixel(x, y)[3]) << " at " << x
                                  << " " << y;
                    // Stopping at the first bad pixel keeps one wrong piece from filling the log
                    // with a failure per pixel; the area returned is then partial.
                    return area;
                }
            }
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int times = covered[static_cast<size_t>(y) * image.width() + x];
            // A clear pixel may be covered once or left out, but a visible one must be covered
            // exactly once: a translucent pixel blended twice would come out denser than in the
            // whole sprite.
            if (times > 1 || (times == 0 && image.pixel(x, y)[3] != 0)) {
                ADD_FAILURE() << "the pixel at " << x << " " << y << " is drawn " << times << " times";
                return area;
            }
        }
    return area;
}

TEST(Pieces, LeaveOutTheClearAndKeepTheOpaqueApart) {
    struct Case {
        const char* what;
        Image image;
        double mostCovered;  ///< Of the sprite's area, at most.
        double leastSolid;   ///< Of the sprite's area in solid pieces, at least.
    };
    // The crest runs between rows 80 and 160 of 400, so about 30 percent of the image is clear
    // sky, which leaves room under the limit of 0.8.
    const auto crest = [](int x) { return 120 + static_cast<int>(40 * std::sin(x / 90.0)); };
    // The limits leave slack for rectangles that can't follow a curve. In the last case the slit
    // takes 3 of 600 columns, so at most 99.5 percent can be solid and 95 is asked for.
    const Case cases[] = {
        {"a ridge under an empty sky, soft along its crest",
         drawn(2048, 400, [&](int x, int y) { return y < crest(x)       ? 0
                                                     : y < crest(x) + 6 ? 128
                                                                        : 255; }), 0.8, 0.55},
        {"a vignette, clear in the middle",
         drawn(1280, 720,
               [](int x, int y) {
                   // The distance is 1 at the middle of an edge and about 1.414 in a corner, where
                   // alpha reaches (1.414 - 0.8) * 400, or 245. No pixel is therefore opaque,
                   // which is why this case asks for no solid area. The clear ellipse takes about
                   // half of the image.
                   const double d = std::hypot((x - 640) / 640.0, (y - 360) / 360.0);
                   return d < 0.8 ? 0 : std::min(255, static_cast<int>((d - 0.8) * 400));
               }),
         0.7, 0.0},
        {"an opaque strip", drawn(40, 1040, [](int, int) { return 255; }), 1.0, 1.0},
        {"an opaque wall split by a thin clear slit",
         drawn(600, 40, [](int x, int) { return x >= 300 && x < 303 ? 0 : 255; }), 1.0, 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SpritePiece> pieces = cutIntoPieces(c.image);
        ASSERT_FALSE(pieces.empty());
        const double whole = static_cast<double>(c.image.width()) * c.image.height();
        EXPECT_LE(expectDrawnAsWhole(c.image, pieces), c.mostCovered * whole);
        double solid = 0;
        for (const SpritePiece& p : pieces)
            if (p.solid) solid += static_cast<double>(p.rect.width()) * p.rect.height();
        EXPECT_GE(solid, c.leastSolid * whole);
        EXPECT_LT(pieces.size(), 200u) << "each piece costs a copy";
    }
}

TEST(Pieces, ASpriteWithLittleToGainIsDrawnWhole) {
    // On a checkerboard no two opaque pixels share a side, so a solid piece could only be a single
    // pixel.
    EXPECT_TRUE(cutIntoPieces(drawn(64, 64, [](int x, int y) { return (x + y) % 2 ? 255 : 0; })).empty()) << "small";
    // Only columns 255 and 511 are opaque and only 0, 256 and 512 are clear; the rest has to be
    // blended anyway.
    EXPECT_TRUE(cutIntoPieces(drawn(600, 300, [](int x, int) { return x % 256; })).empty()) << "translucent all over";
}

TEST(Pieces, ANineSliceSpritesPiecesAreItsCells) {
    // An opaque frame 20 pixels wide round a see-through middle.
    const Image panel = drawn(100, 80, [](int x, int y) { return x < 20 || x >= 80 || y < 20 || y >= 60 ? 255 : 100; });
    const std::vector<SpritePiece> cells = cellsOf(panel, {20, 20, 20, 20});
    ASSERT_EQ(cells.size(), 9u);
    // Cells come row by row, as left, top, right and bottom with the last two exclusive. Borders
    // of 20 cut the width at 20 and 80 and the height at 20 and 60, so cell 4 is the middle and
    // cell 8 the bottom right corner.
    EXPECT_EQ(cells[0], (SpritePiece{{0, 0, 20, 20}, true}));
    EXPECT_EQ(cells[4], (SpritePiece{{20, 20, 80, 60}, false})) << "the middle";
    EXPECT_EQ(cells[8], (SpritePiece{{80, 60, 100, 80}, true}));
    expectDrawnAsWhole(panel, cells);
    EXPECT_TRUE(cellsOf(drawn(100, 80, [](int, int) { return 100; }), {20, 20, 20, 20}).empty()) << "none opaque";
}

}  // namespace
}  // namespace zarn::baker::test
