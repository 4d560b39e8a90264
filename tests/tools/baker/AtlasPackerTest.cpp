/*
 * Checks packAtlas on lists of rectangle sizes with a side limit of 2048. One test packs lists
 * that fit and checks that each rectangle gets a place inside the atlas and shares no pixel with
 * another, and, where the case gives an atlas size, that the packing reaches exactly that size.
 * The other passes lists that cannot fit and expects a result that tests false.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "AtlasPacker.h"

namespace zarn::baker {
namespace {

// The ranges are half-open, so rectangles that only touch do not overlap: one at 0 with width 10
// and one at 10 give 10 < 10, which is false. The positions are held in PixelSize too, width as x
// and height as y.
bool overlap(PixelSize aAt, PixelSize a, PixelSize bAt, PixelSize b) {
    return aAt.width < bAt.width + b.width && bAt.width < aAt.width + a.width && aAt.height < bAt.height + b.height &&
           bAt.height < aAt.height + a.height;
}

struct PackCase {
    std::vector<PixelSize> sizes;
    PixelSize atlas;  ///< The least atlas these sizes fit in, either way round; 0 x 0 checks only the packing.
};

TEST(AtlasPacker, FindsTheSmallestAtlasAndKeepsRectanglesApart) {
    const PackCase cases[] = {
        {{{10, 10}}, {10, 10}},
        {{{10, 10}, {10, 10}, {10, 10}, {10, 10}}, {20, 20}},
        {{{300, 20}, {20, 300}}, {320, 300}},
        {{{2048, 1000}, {2048, 1048}}, {2048, 2048}},
        {{{7, 3}, {5, 9}, {12, 4}, {6, 6}, {1, 13}, {9, 2}}, {0, 0}},
    };
    for (const PackCase& c : cases) {
        const auto packing = packAtlas(c.sizes, 2048);
        ASSERT_TRUE(packing);
        if (c.atlas.width > 0) {
            EXPECT_EQ(std::minmax(packing->atlas.width, packing->atlas.height),
                      std::minmax(c.atlas.width, c.atlas.height));
        }
        ASSERT_EQ(packing->positions.size(), c.sizes.size());
        long long area = 0;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const PixelSize at = packing->positions[i];
            area += static_cast<long long>(c.sizes[i].width) * c.sizes[i].height;
            EXPECT_GE(at.width, 0);
            EXPECT_GE(at.height, 0);
            EXPECT_LE(at.width + c.sizes[i].width, packing->atlas.width);
            EXPECT_LE(at.height + c.sizes[i].height, packing->atlas.height);
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlap(at, c.sizes[i], packing->positions[j], c.sizes[j])) << i << " and " << j;
            }
        }
        EXPECT_LE(area, static_cast<long long>(packing->atlas.width) * packing->atlas.height);
    }
}

TEST(AtlasPacker, RefusesWhatDoesNotFit) {
    EXPECT_FALSE(packAtlas({{2049, 10}}, 2048));
    // Two sides of 1500 need 3000 pixels along either axis.
    EXPECT_FALSE(packAtlas({{1500, 1500}, {1500, 1500}}, 2048));
    // Four squares of 1024 fill 2048 x 2048 to the last pixel, so even a 1 x 1 rectangle finds no
    // room.
    EXPECT_FALSE(packAtlas({{1024, 1024}, {1024, 1024}, {1024, 1024}, {1024, 1024}, {1, 1}}, 2048));
}

}  // namespace
}  // namespace zarn::baker
