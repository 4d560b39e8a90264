/*
 * Builds a frame's drawing list in two passes. The walk goes down the object trees, files
 * drawables and groups into levels and hands the current clip down; flattening then sorts a level
 * and puts a group's contents in the group's place. The lists are refilled by each collect, so
 * earlier results and clip pointers do not outlast it.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>

#include "platform/render/ClipArea.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn {

const std::vector<Drawable*>& DrawOrder::collect(World& world) {
    for (int i = 0; i < used_; ++i) levels_[i].clear();
    used_ = 0;
    sorted_.clear();
    clips_.clear();
    sortedClips_.clear();
    const int top = openLevel();
    // The active scene goes first, so at equal layer and order the kept scene's drawables come
    // later, in front.
    for (Scene* scene : {&world.activeScene(), &world.keptScene()})
        for (auto& root : scene->roots()) walk(*root, top, -1);
    flatten(top);
    return sorted_;
}

int DrawOrder::openLevel() {
    if (used_ == static_cast<int>(levels_.size())) levels_.emplace_back();
    return used_++;
}

void DrawOrder::walk(Object& object, int level, int clip) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    // By its registered type, not a cast: this looks at every component of every object, every frame.
    const ComponentType* clipType = ComponentType::of<ClipArea>();
    for (auto& c : object.components()) {
        if (!clipType || c->type() != clipType || !c->enabled() || c->destroyed()) continue;
        Rect cut = static_cast<const ClipArea&>(*c).worldArea();
        if (clip >= 0) {
            const Rect& outer = clips_[clip];
            // An outer area from 0 to 10 and an inner one from 5 to 15 leave 5 to 10.
            cut = Rect::of(glm::max(cut.min, outer.min), glm::min(cut.max, outer.max));
        }
        clips_.push_back(cut);
        clip = static_cast<int>(clips_.size()) - 1;
        break;
    }
    for (auto& c : object.components()) {
        auto* group = dynamic_cast<SortingGroup*>(c.get());
        if (!group || !group->enabled() || group->destroyed()) continue;
        const int inner = openLevel();
        // Indices, not references: opening a level may move the others.
        levels_[level].push_back({group->sortingLayer.index(), group->order, nullptr, inner, -1});
        // From here the object's own drawables and its children sort inside the group.
        level = inner;
        break;
    }
    for (auto& c : object.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* d = dynamic_cast<Drawable*>(c.get()))
            levels_[level].push_back({d->sortingLayer.index(), d->order, d, 0, clip});
    }
    // Level and clip are passed by value, so what a child changes does not reach its siblings.
    for (auto& child : object.children()) walk(*child, level, clip);
}

void DrawOrder::flatten(int level) {
    // Stable, so that equal places keep the tree order of the walk.
    std::stable_sort(levels_[level].begin(), levels_[level].end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Item& item : levels_[level]) {
        if (item.drawable) {
            // Both lists grow together, as clip(i) relies on equal indices.
            sorted_.push_back(item.drawable);
            sortedClips_.push_back(item.clip);
        } else
            flatten(item.group);
    }
}

}  // namespace zarn
