/*
 * Turns the text a script uses for an object into either a tag or a list of names, then searches
 * the scene trees with it. The constructor fills just one of the two, matches() tests a single
 * object against whichever was filled, and find() applies that test down each tree.
 */
#include "ObjectPath.h"

#include <functional>

#include "ScriptError.h"
#include "platform/scene/World.h"

namespace zarn::playtest {

namespace {

constexpr std::string_view clone = "(Clone)";

// The equality test comes before each cut, so the part "Gem(Clone)" matches "Gem(Clone)(Clone)"
// after one cut instead of being stripped past.
bool sameName(std::string_view name, std::string_view part) {
    // A copy of a copy is "(Clone)(Clone)": any number of them may be left out.
    while (name != part && name.size() > part.size() && name.ends_with(clone)) name.remove_suffix(clone.size());
    return name == part;
}

}  // namespace

ObjectPath::ObjectPath(std::string_view text) : text_(text) {
    if (text.starts_with("tag:")) {
        tag_ = text.substr(4);
        if (tag_.empty()) throw ScriptError("'tag:' needs a tag");
        return;
    }
    if (text.empty()) throw ScriptError("missing PATH");
    size_t start = 0;
    while (true) {
        size_t slash = text.find('/', start);
        // After a trailing slash, as in "A/", start equals the length, so this part is empty and
        // is refused below.
        std::string_view part = text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty()) throw ScriptError("the path '" + text_ + "' has an empty part");
        parts_.emplace_back(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
}

bool ObjectPath::matches(const Object& object) const {
    if (!tag_.empty()) return object.tag() == tag_;
    const Object* at = &object;
    // Climbs from the last name: "GUI/PauseDialog" checks the object, then its parent; ancestors
    // beyond the first name are not looked at.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
        if (!at || !sameName(at->name(), *part)) return false;
        at = at->parent();
    }
    return true;
}

Object* ObjectPath::find(World& world) const {
    Object* inactive = nullptr;
    Object* active = nullptr;
    std::function<void(Object&)> visit = [&](Object& o) {
        if (active || o.destroyed()) return;
        if (matches(o)) {
            if (o.activeInHierarchy()) {
                active = &o;
                return;
            }
            // An inactive match is only remembered; the walk continues, since an active one may
            // follow.
            if (!inactive) inactive = &o;
        }
        for (auto& child : o.children()) visit(*child);
    };
    for (Scene* scene : {&world.activeScene(), &world.keptScene()})
        for (auto& root : scene->roots()) visit(*root);
    return active ? active : inactive;
}

}  // namespace zarn::playtest
