#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Handle.h"

namespace zarn {

class Object;
class World;
class ContentLoader;

/// Finds and caches what the game loads by resource path ("Levels/Level1", "Audio/Sounds"): templates,
/// scenes and any asset type that can load itself. Paths ignore case and leave out the extension.
/// Assets are shared: one kept by nobody but this cache is dropped by freeUnused().
class Assets {
public:
    /// `roots` are searched in order; the first holding a path wins.
    explicit Assets(std::vector<std::filesystem::path> roots);
    ~Assets();

    /// The file for a resource path with one of the given extensions (".xml"), or none.
    std::optional<std::filesystem::path> locate(std::string_view resourcePath, std::string_view extension) const;
    /// Every resource path below a folder with that extension, sorted ("Levels" gives "Levels/Level1", ...).
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    /// The template at a resource path, loaded on first use; null when there is none (logged as a warning).
    /// Throws ContentError when the file is bad.
    Object* loadTemplate(std::string_view resourcePath);
    /// Same, but a missing template is a ContentError too.
    Object& requireTemplate(std::string_view resourcePath);
    ContentLoader& content() { return *content_; }

    /// A shared asset of type T, made by T::load(Assets&, resourcePath) on first use; null when T::load
    /// gives null (it logs why).
    template <class T>
    std::shared_ptr<T> load(std::string_view resourcePath) {
        auto key = cacheKey(typeid(T), resourcePath);
        if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> asset = T::load(*this, std::string(resourcePath));
        if (asset) cache_[key] = asset;
        return asset;
    }
    /// Drops every cached asset and template that nothing else holds, then what only those held, until nothing
    /// more goes. A template is held by any handle to it or into it (a child, a component); one let go is read
    /// again at its next use.
    size_t freeUnused();
    /// Frees what nothing holds once the next scene has replaced the current one, rather than now: what the old
    /// scenes alone used goes then, and what the next one uses again stays loaded instead of being read twice. The
    /// assets the current scene holds are kept through that change too, so that a scene shown between every two
    /// (the loader) does not read its own again each time.
    void freeUnusedAfterNextScene() { freeAfterNextScene_ = true; }
    /// The world calls it each time a new scene has replaced the old one.
    void sceneReplaced();
    size_t cachedCount() const { return cache_.size(); }

    static std::string lower(std::string_view text);

private:
    void index();
    static std::string cacheKey(std::type_index type, std::string_view path);

    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::string, std::filesystem::path> files_;  ///< "levels/level1.xml" -> file
    std::unordered_map<std::string, std::shared_ptr<void>> cache_;
    std::unordered_map<std::string, Ref<Object>> templateIndex_;
    std::unique_ptr<ContentLoader> content_;
    bool freeAfterNextScene_ = false;
    std::vector<std::shared_ptr<void>> heldByLastScene_;
};

}  // namespace zarn
