#pragma once

#include <algorithm>

namespace zarn::baker {

/// A rectangle of whole pixels on a sheet's pixel grid (sheet coordinates times the sprite's scale), or within an
/// image: left and top included, right and bottom excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    PixelRect grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelRect within(const PixelRect& limit) const {
        return {std::max(left, limit.left), std::max(top, limit.top), std::min(right, limit.right),
                std::min(bottom, limit.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

/// Pixel edges of a nine-slice sprite, measured in from its sides.
struct PixelBorders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace zarn::baker
