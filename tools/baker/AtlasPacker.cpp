#include "AtlasPacker.h"

#include <algorithm>
#include <cstdint>

#include <stb/stb_rect_pack.h>

namespace zarn::baker {

namespace {

/// Packs at a fixed width into a column `maxHeight` tall. The skyline packer places each rectangle as low as it
/// can whatever the height limit, so the height it reaches is the least that width needs.
std::optional<int> packAtWidth(std::vector<stbrp_rect>& rects, int width, int maxHeight) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, maxHeight, nodes.data(), width);
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 1) return std::nullopt;
    int height = 0;
    for (const stbrp_rect& rect : rects) height = std::max(height, rect.y + rect.h);
    return height;
}

}  // namespace

std::optional<Packing> packAtlas(const std::vector<PixelSize>& sizes, int maxSide) {
    std::vector<stbrp_rect> rects(sizes.size());
    int widest = 1;
    int tallest = 1;
    std::int64_t area = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].width;
        rects[i].h = sizes[i].height;
        widest = std::max(widest, sizes[i].width);
        tallest = std::max(tallest, sizes[i].height);
        area += static_cast<std::int64_t>(sizes[i].width) * sizes[i].height;
    }
    if (widest > maxSide || tallest > maxSide) return std::nullopt;

    std::optional<Packing> best;
    std::int64_t bestArea = 0;
    for (int width = widest; width <= maxSide; ++width) {
        // No wider atlas can beat the best one: each is at least `tallest` high and holds all the area.
        const std::int64_t floor = std::max<std::int64_t>(static_cast<std::int64_t>(width) * tallest, area);
        if (best && floor > bestArea) break;
        const std::optional<int> height = packAtWidth(rects, width, maxSide);
        if (!height) continue;
        const std::int64_t used = static_cast<std::int64_t>(width) * *height;
        // Of two atlases of one area, the squarer is kinder to image viewers and texture limits.
        const bool better =
            !best || used < bestArea ||
            (used == bestArea && std::max(width, *height) < std::max(best->atlas.width, best->atlas.height));
        if (!better) continue;
        best = Packing{{width, *height}, {}};
        bestArea = used;
        best->positions.resize(sizes.size());
        for (const stbrp_rect& rect : rects) best->positions[static_cast<std::size_t>(rect.id)] = {rect.x, rect.y};
    }
    return best;
}

}  // namespace zarn::baker
