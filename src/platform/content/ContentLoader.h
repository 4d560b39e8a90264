#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace zarn {

class Assets;
class Object;
class Scene;

/// Reads scenes and templates from XML.
///
///     <object name="Geiser" from="Hazards/Vent" tag="Geiser" at="0 1.6" active="false">
///         <GeiserScript geiserType="Water" colider="HitBox"/>
///         <object name="HitBox"><BoxCollider size="0.7 3.2" trigger="true"/></object>
///     </object>
///
/// An element `object` is an object; any other element is a component, named as registered, whose
/// attributes set its fields. With `from`, the object starts as a copy of that template; its component
/// elements then change the copy's component of that type (or add one), and a child `object` without `from`
/// changes the copy's child of that name (a path such as "Body/Head" reaches deeper) or adds one.
/// Every unknown component, field, reference or malformed value is a located error.
class ContentLoader {
public:
    explicit ContentLoader(Assets& assets);
    ~ContentLoader();

    /// Builds the template at a resource path into the world's template scene. Throws ContentError.
    Object& loadTemplate(const std::filesystem::path& file, std::string_view resourcePath);
    /// Builds the scene file's root objects into `scene`, without running any hook. Throws ContentError.
    void loadScene(const std::filesystem::path& file, Scene& scene);
    /// Builds objects from XML text (for tests and tools) under `parent` or at the root of `scene`.
    void loadText(std::string_view xml, std::string_view fileName, Scene& scene);

private:
    class Build;
    Assets& assets_;
    std::set<std::string> loading_;  ///< Templates being built, to report a template built on itself.
};

}  // namespace zarn
