#pragma once

namespace zarn::baker {

/// A point in sheet coordinates (SVG user units of the viewBox, y down) unless said otherwise.
struct Point {
    double x = 0;
    double y = 0;
};

/// An axis-aligned rectangle, top-left corner and size, in sheet coordinates unless said otherwise.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point middle() const { return {x + w / 2, y + h / 2}; }
    /// True when `inner` lies inside this rectangle, allowing `tolerance` units of rounding on each side.
    bool contains(const Rect& inner, double tolerance) const {
        return inner.x >= x - tolerance && inner.y >= y - tolerance && inner.right() <= right() + tolerance &&
               inner.bottom() <= bottom() + tolerance;
    }
};

/// Nine-slice borders: how far each stretchable edge lies in from the sprite's sides.
struct Borders {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

}  // namespace zarn::baker
