#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Geometry.h"
#include "Image.h"

typedef struct _RsvgHandle RsvgHandle;

namespace zarn::baker {

/// A sheet loaded by librsvg, which measures and draws one group at a time. The sheet's viewBox is laid 1:1 over
/// the viewport, so sheet coordinates are SVG user units throughout.
class SvgRenderer {
public:
    /// Loads `file`; throws BakeError when librsvg cannot.
    SvgRenderer(const std::filesystem::path& file, const Rect& viewBox);
    ~SvgRenderer();
    SvgRenderer(const SvgRenderer&) = delete;
    SvgRenderer& operator=(const SvgRenderer&) = delete;

    /// What the element `id` paints, strokes included, in sheet coordinates; no area when it paints nothing.
    Rect inkBounds(const std::string& id) const;

    /// Draws only the element `id` so that `area` (sheet coordinates) fills `width` x `height` pixels.
    Image render(const std::string& id, const Rect& area, int width, int height) const;

private:
    std::filesystem::path file;
    Rect viewBox;
    RsvgHandle* handle = nullptr;
};

}  // namespace zarn::baker
