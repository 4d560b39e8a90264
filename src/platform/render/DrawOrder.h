#pragma once

#include <vector>

#include "platform/render/Rect.h"

namespace zarn {

class Drawable;
class Object;
class SortingGroup;
class World;

/// The order in which a frame draws: the enabled drawables on active objects of the live scenes, back to front.
/// They sort by sorting layer, then order in the layer, then tree order (parents before children, siblings in
/// order); a sorting group sorts as one at its own place and holds its drawables' order inside it. Each keeps the
/// world rectangle that the clip areas above it cut it to. Kept by the Renderer from frame to frame so that its
/// lists are made once.
class DrawOrder {
public:
    /// Collects and sorts; the result holds until the next call.
    const std::vector<Drawable*>& collect(World& world);
    /// The rectangle that the i-th drawable of the last collect is cut to; null when nothing cuts it.
    const Rect* clip(size_t i) const { return sortedClips_[i] < 0 ? nullptr : &clips_[sortedClips_[i]]; }

private:
    /// A drawable, or a group standing for its members, at one level of grouping.
    struct Item {
        int layer;
        int order;
        Drawable* drawable;  ///< Null for a group.
        int group;           ///< The group's level, for a group.
        int clip;            ///< Index in clips_, or -1.
    };
    /// The items of the scenes at large (level 0) or of one group, in tree order.
    using Level = std::vector<Item>;

    void walk(Object& object, int level, int clip);
    int openLevel();
    void flatten(int level);

    std::vector<Level> levels_;
    int used_ = 0;  ///< Levels in use this time; those beyond are kept for their memory.
    std::vector<Drawable*> sorted_;
    std::vector<Rect> clips_;
    std::vector<int> sortedClips_;  ///< Beside sorted_.
};

}  // namespace zarn
