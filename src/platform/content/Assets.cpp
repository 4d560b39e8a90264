#include "platform/content/Assets.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/content/ContentError.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace zarn {

namespace fs = std::filesystem;

Assets::Assets(std::vector<fs::path> roots)
    : roots_(std::move(roots)), content_(std::make_unique<ContentLoader>(*this)) {
    index();
}

Assets::~Assets() = default;

std::string Assets::lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void Assets::index() {
    // Earlier roots win, so walk them last to first and let later entries overwrite.
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
        std::error_code ec;
        if (!fs::is_directory(*root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(*root, fs::directory_options::follow_directory_symlink, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file(ec)) continue;
            // The walk spells each path from the root, so the relative path is read off it; fs::relative would
            // resolve both on the disk, a dozen system calls for each of the game's files.
            files_[lower(it->path().lexically_relative(*root).generic_string())] = it->path();
        }
    }
}

std::optional<fs::path> Assets::locate(std::string_view resourcePath, std::string_view extension) const {
    auto it = files_.find(lower(std::string(resourcePath) + std::string(extension)));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Assets::list(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> found;
    std::string prefix = lower(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::string ext = lower(extension);
    for (auto& [key, file] : files_) {
        if (!key.starts_with(prefix) || !key.ends_with(ext)) continue;
        // Report the path as the file spells it.
        std::string spelled = file.generic_string();
        std::string tail = spelled.substr(spelled.size() - (key.size()));
        found.push_back(tail.substr(0, tail.size() - ext.size()));
    }
    std::sort(found.begin(), found.end());
    return found;
}

Object* Assets::loadTemplate(std::string_view resourcePath) {
    Scene& templates = World::current().templates();
    // A template is found again by its resource path, which the loader records as the root's key.
    std::string key = lower(resourcePath);
    // A template in use since the last change of scene is kept through the next, as its pictures are: the scenes
    // build copies of it and hold nothing of it, and the next scene's build would read it again.
    if (auto it = templateIndex_.find(key); it != templateIndex_.end()) {
        if (Object* t = it->second.tryGet()) {
            heldByLastScene_.push_back(t->anchor());
            return t;
        }
        templateIndex_.erase(it);
    }
    auto file = locate(resourcePath, ".xml");
    if (!file) {
        spdlog::warn("no template at \"{}\"", resourcePath);
        return nullptr;
    }
    (void)templates;
    Object& made = content_->loadTemplate(*file, resourcePath);
    templateIndex_[key] = Ref<Object>(made);
    heldByLastScene_.push_back(made.anchor());
    return &made;
}

Object& Assets::requireTemplate(std::string_view resourcePath) {
    Object* t = loadTemplate(resourcePath);
    if (!t) throw ContentError(fmt::format("no template at \"{}\"", resourcePath));
    return *t;
}

namespace {

/// The handles a template's own fields hold to its own objects and components. Each field is copied onto itself,
/// which changes nothing, and each handle among them asks this map for its target's copy on the way.
class InnerHandles final : public CloneMap {
public:
    InnerHandles() = default;
    explicit InnerHandles(const Object& root) { count(root); }
    long to(const void* target) const {
        auto it = counts_.find(target);
        return it == counts_.end() ? 0 : it->second;
    }
    Object* copyOf(const Object* original) const override { return ++counts_[original], nullptr; }
    Component* copyOf(const Component* original) const override { return ++counts_[original], nullptr; }

private:
    void count(const Object& object) {
        for (auto& component : object.components()) {
            if (!component->type()) continue;
            void* self = static_cast<Component*>(component.get());
            for (const FieldInfo& field : component->type()->schema->fields()) field.copy(self, self, *this);
        }
        for (auto& child : object.children()) count(*child);
    }

    mutable std::unordered_map<const void*, long> counts_;
};

/// Whether a handle from anywhere but the template itself reaches into it: each object and component holds its
/// own anchor once, the root is held by the index too, and the rest must be the template's own fields.
bool heldFromOutside(const Object& object, const InnerHandles& inner, long others) {
    if (object.anchor().use_count() > 1 + others + inner.to(&object)) return true;
    for (auto& component : object.components())
        if (component->anchor().use_count() > 1 + inner.to(static_cast<const Component*>(component.get()))) return true;
    for (auto& child : object.children())
        if (heldFromOutside(*child, inner, 0)) return true;
    return false;
}

bool heldFromOutside(const Object& root) {
    // Most templates hold no handle into themselves, and then the counts alone decide.
    if (!heldFromOutside(root, InnerHandles(), 1)) return false;
    return heldFromOutside(root, InnerHandles(root), 1);
}

}  // namespace

size_t Assets::freeUnused() {
    size_t freed = 0;
    for (size_t round = 1; round > 0; freed += round) {
        round = 0;
        for (auto it = templateIndex_.begin(); it != templateIndex_.end();) {
            Object* t = it->second.tryGet();
            if (t && heldFromOutside(*t)) {
                ++it;
                continue;
            }
            it = templateIndex_.erase(it);
            if (t) {
                World::current().destroyImmediately(*t);
                ++round;
            }
        }
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it->second.use_count() == 1) {
                it = cache_.erase(it);
                ++round;
            } else {
                ++it;
            }
        }
    }
    return freed;
}

void Assets::sceneReplaced() {
    if (std::exchange(freeAfterNextScene_, false)) {
        freeUnused();
#ifdef __GLIBC__
        // The pictures just freed were large blocks, which the allocator would otherwise keep from the system.
        malloc_trim(0);
#endif
    }
    // What this scene holds outlives it by one change.
    heldByLastScene_.clear();
    for (auto& [key, asset] : cache_)
        if (asset.use_count() > 1) heldByLastScene_.push_back(asset);
}

std::string Assets::cacheKey(std::type_index type, std::string_view path) {
    return fmt::format("{}|{}", type.name(), lower(path));
}

}  // namespace zarn
