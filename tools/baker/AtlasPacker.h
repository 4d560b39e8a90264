#pragma once

#include <optional>
#include <vector>

namespace zarn::baker {

/// A width and height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Where packing put each rectangle (top-left corners, in pixels, in the order given) in an atlas of which size.
struct Packing {
    PixelSize atlas;
    std::vector<PixelSize> positions;  ///< x in `width`, y in `height`.
};

/// Packs rectangles into the atlas of least area, not more than `maxSide` on either side, that holds them all.
/// Nothing when no such atlas exists. The result depends only on the sizes, so a sheet bakes the same every time.
std::optional<Packing> packAtlas(const std::vector<PixelSize>& sizes, int maxSide);

}  // namespace zarn::baker
