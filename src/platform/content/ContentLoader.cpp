/*
 * Turns scene and template XML into live objects, gathering a file's errors so that one
 * ContentError can list them together. Each load makes a Build, which parses the text and walks
 * the elements: build creates an object or clones its template, apply sets attributes and descends
 * into children, and component fills in fields. Handles to other objects are only noted on the
 * way; finish resolves them once the tree stands, then throws if any error was recorded. The
 * current line and owner are shared state that the walk must set before a value is parsed.
 */
#include "platform/content/ContentLoader.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Hooks.h"
#include "platform/scene/Layers.h"
#include "platform/scene/ObjectCloner.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace zarn {

/// The reading of one file: its text, its errors and the handles waiting for the tree to be whole.
class ContentLoader::Build final : public LoadContext {
public:
    Build(ContentLoader& loader, std::string fileName, std::string text)
        : loader_(loader), fileName_(std::move(fileName)), text_(std::move(text)) {
        // Paired with the destructor, so endBuilding runs even when finish throws. A file that
        // cannot be read throws before this constructor is entered, since its text is an argument.
        World::current().beginBuilding();
    }
    ~Build() override { World::current().endBuilding(); }

    void parse() {
        // load_buffer parses a copy, so text_ keeps the bytes as they were and lineOf can count
        // its newlines for later offsets.
        auto result = doc_.load_buffer(text_.data(), text_.size());
        if (!result) {
            line_ = lineOf(result.offset);
            error(result.description());
            // Throws here, as an error was just recorded, so callers go on only with a parsed
            // document.
            finish();
        }
    }

    const pugi::xml_document& doc() const { return doc_; }

    /// Builds an object element (and everything below it) as a new root of `scene` or child of `parent`.
    Object* build(const pugi::xml_node& node, Scene& scene, Object* parent) {
        at(node);
        std::unique_ptr<Object> made;
        if (auto from = node.attribute("from")) {
            // On null the error is already recorded. The element is skipped with everything below
            // it, and the walk goes on to find further errors.
            Object* base = templateFor(from.value());
            if (!base) return nullptr;
            ObjectCloner cloner;
            made = cloner.clone(*base, &scene);
        } else {
            std::string name = node.attribute("name").as_string("Object");
            made = std::make_unique<Object>(name, &scene);
        }
        Object& o = *made;
        if (parent) {
            // The object enters the scene as a root first and then moves under its parent. Only
            // parentless objects join roots_, so a path with a leading "/" starts at the top of
            // this file.
            scene.adoptRoot(std::move(made));
            o.setParent(parent, false);
        } else {
            scene.adoptRoot(std::move(made));
            roots_.push_back(&o);
        }
        apply(node, o, node.attribute("from") != nullptr);
        return &o;
    }

    /// Sets what an element says on an object: its attributes, components and children.
    void apply(const pugi::xml_node& node, Object& o, bool fromTemplate) {
        at(node);
        for (auto attr : node.attributes()) {
            std::string_view key = attr.name();
            std::string_view value = attr.value();
            LoadContext& ctx = *this;
            owner_ = &o;
            if (key == "name") {
                o.setName(std::string(value));
            } else if (key == "from") {
            } else if (key == "tag") {
                o.setTag(std::string(value));
            } else if (key == "layer") {
                // A negative result means the name is unknown. The error is recorded and layer 0
                // stands in, so setLayer never gets a negative number.
                int layer = Layers::byName(value);
                if (layer < 0) error(fmt::format("no layer \"{}\"", value));
                o.setLayer(std::max(layer, 0));
            } else if (key == "at") {
                // Parsing starts from the current position, so a coordinate the codec leaves
                // untouched keeps its value. The word count rejects a lone number: "3" is an error
                // even if the codec accepts it.
                glm::vec3 p = o.transform().localPosition();
                if (!Codec<glm::vec3>::parse(value, p, ctx) || codec::splitWords(value).size() < 2)
                    error(fmt::format("\"{}\" is not a position (\"x y\" or \"x y z\")", value));
                o.transform().setLocalPosition(p);
            } else if (key == "rotation") {
                auto words = codec::splitWords(value);
                // Starts at zero, not at the current rotation, so the attribute replaces a
                // template's rotation. One word sets only z: "90" gives (0, 0, 90). Two words fit
                // neither form and are an error.
                glm::vec3 r(0.0f);
                if (words.size() == 1 && codec::parseFloat(words[0], r.z)) {
                } else if (!(words.size() == 3 && Codec<glm::vec3>::parse(value, r, ctx))) {
                    error(fmt::format("\"{}\" is not a rotation (degrees about z, or \"x y z\")", value));
                }
                o.transform().setLocalEulerAngles(r);
            } else if (key == "scale") {
                glm::vec3 s = o.transform().localScale();
                auto words = codec::splitWords(value);
                // One number scales x and y and sets z to 1, whatever z was before: "2" gives (2,
                // 2, 1).
                if (words.size() == 1) {
                    float k = 1;
                    if (!codec::parseFloat(words[0], k)) error(fmt::format("\"{}\" is not a scale", value));
                    s = glm::vec3(k, k, 1.0f);
                } else if (!Codec<glm::vec3>::parse(value, s, ctx)) {
                    error(fmt::format("\"{}\" is not a scale", value));
                }
                o.transform().setLocalScale(s);
            } else if (key == "active") {
                bool active = true;
                if (!Codec<bool>::parse(value, active, ctx)) error(fmt::format("\"{}\" is not true or false", value));
                o.setActive(active);
            } else {
                error(fmt::format("an object has no attribute \"{}\"", key));
            }
        }
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "object") {
                Object* existing = nullptr;
                if (fromTemplate && !child.attribute("from"))
                    if (auto name = child.attribute("name")) existing = o.child(name.value());
                if (existing) {
                    at(child);
                    // A path such as "Body/Head" only finds; the object keeps its own name.
                    std::string keep = existing->name();
                    // Passing true carries the template rule down: inside an overridden child,
                    // elements again change what the copy holds before they add anything.
                    apply(child, *existing, true);
                    if (std::string_view(child.attribute("name").value()).find('/') != std::string_view::npos)
                        existing->setName(keep);
                } else {
                    build(child, *o.scene(), &o);
                }
            } else {
                component(child, o, fromTemplate);
            }
        }
    }

    void component(const pugi::xml_node& node, Object& o, bool fromTemplate) {
        at(node);
        const ComponentType* type = ComponentType::find(node.name());
        if (!type) {
            error(fmt::format("no component named <{}>", node.name()));
            return;
        }
        // On a copy, the first live component of the type is taken, so two elements of one type
        // both change that same component. On an object without a template, each element adds its
        // own.
        Component* c = nullptr;
        if (fromTemplate)
            for (auto& existing : o.components())
                if (existing->type() == type && !existing->destroyed()) {
                    c = existing.get();
                    break;
                }
        if (!c) c = &o.adopt(made(*type));
        owner_ = &o;
        for (auto attr : node.attributes()) {
            // Handled before the schema lookup, so an attribute never reaches a field that is
            // itself named "enabled".
            if (std::string_view(attr.name()) == "enabled") {
                bool on = true;
                if (!Codec<bool>::parse(attr.value(), on, *this)) error("enabled must be true or false");
                c->setEnabled(on);
                continue;
            }
            // A field without a parse function counts as unknown here, as one without parseNode
            // does for lists. The function gets a void pointer made from a Component*, so it must
            // cast back to Component* before going on to the concrete type.
            const FieldInfo* f = type->schema->field(attr.name());
            if (!f || !f->parse) {
                error(fmt::format("<{}> has no field \"{}\"", type->name, attr.name()));
            } else if (!f->parse(static_cast<void*>(c), attr.value(), *this)) {
                error(fmt::format("\"{}\" is not a valid {} of <{}>", attr.value(), attr.name(), type->name));
            }
        }
        for (auto list : node.children()) {
            if (list.type() != pugi::node_element) continue;
            at(list);
            const FieldInfo* f = type->schema->field(list.name());
            if (!f || !f->parseNode) {
                error(fmt::format("<{}> has no list \"{}\"", type->name, list.name()));
                continue;
            }
            f->parseNode(static_cast<void*>(c), list, *this);
            // Goes back to the component's line once the list's own errors have been recorded.
            at(node);
        }
    }

    /// Resolves the handles and fails with every error of the file.
    void finish() {
        // Runs when the tree is whole, so a handle may name an object further down the file. A
        // callback must not call resolveLater, which would grow the vector this loop is walking.
        for (auto& pending : pending_) {
            // Brings back the line the handle was read on; otherwise the error would point at the
            // last element visited.
            line_ = pending.line;
            Object* found = resolve(*pending.owner, pending.path);
            if (!found) {
                error(fmt::format("\"{}\" finds no object from \"{}\"", pending.path, pending.owner->path()));
                continue;
            }
            owner_ = pending.owner;
            pending.resolved(*found);
        }
        pending_.clear();
        if (!errors_.empty()) {
            // Messages keep the order in which they were recorded, so handles that found nothing
            // come after the errors of the walk. The newline goes between messages, not after the
            // last.
            std::string all;
            for (auto& e : errors_) all += (all.empty() ? "" : "\n") + e;
            throw ContentError(all);
        }
    }

    std::vector<Object*>& roots() { return roots_; }

    // LoadContext
    void error(std::string message) override { errors_.push_back(fmt::format("{}:{}: {}", fileName_, line_, message)); }
    Object& owner() override { return *owner_; }
    Assets& assets() override { return loader_.assets_; }
    void resolveLater(std::string path, std::function<void(Object&)> resolved) override {
        // Stores the present owner_ and line_, since both will have moved on by the time finish
        // runs.
        pending_.push_back({owner_, std::move(path), std::move(resolved), line_});
    }

private:
    // A handle waiting for finish. The path is looked up from owner, a bare pointer, so that
    // object must live until then.
    struct Pending {
        Object* owner;
        std::string path;
        std::function<void(Object&)> resolved;
        int line;
    };

    std::unique_ptr<Component> made(const ComponentType& type) {
        auto c = type.make();
        // component finds a copy's component by comparing type() with the registered type, so the
        // type is set before the component is handed on.
        Hooks::setType(*c, &type);
        return c;
    }

    // A leading "/" picks the first of this file's roots with the given name: "/Vent/Body/Head"
    // takes the root "Vent" and asks it for "Body/Head". Roots the scene got from elsewhere are
    // not considered, and a second root of the same name is not tried even if the first lacks the
    // child. Other paths start at the object that holds the handle.
    Object* resolve(Object& from, std::string_view path) {
        if (path.starts_with('/')) {
            path.remove_prefix(1);
            auto slash = path.find('/');
            std::string_view first = path.substr(0, slash);
            std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            for (Object* root : roots_)
                if (root->name() == first) return root->child(rest);
            return nullptr;
        }
        return from.child(path);
    }

    // A ContentError from the base template becomes an error of this file, at the line of the
    // element that asked for it, with the inner messages below. Other exceptions pass through.
    // Null means an error has been recorded.
    Object* templateFor(std::string_view path) {
        try {
            Object* t = loader_.assets_.loadTemplate(path);
            if (!t) error(fmt::format("no template \"{}\"", path));
            return t;
        } catch (const ContentError& e) {
            error(fmt::format("template \"{}\" is bad:\n{}", path, e.what()));
            return nullptr;
        }
    }

    // Sets the line that error and resolveLater use until the next element is visited.
    void at(const pugi::xml_node& node) { line_ = lineOf(node.offset_debug()); }

    int lineOf(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        int line = 1;
        for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text_.size()); ++i) line += text_[i] == '\n';
        return line;
    }

    ContentLoader& loader_;
    std::string fileName_;
    std::string text_;
    pugi::xml_document doc_;
    std::vector<std::string> errors_;
    std::vector<Pending> pending_;
    std::vector<Object*> roots_;
    // Set by apply and component before they parse a value; owner() must not be called earlier.
    Object* owner_ = nullptr;
    int line_ = 0;
};

namespace {
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the components' onEdit on a freshly built template, as the content editor would.
void edit(Object& o) {
    // Playing is switched off for the walk and its former value put back afterwards. A hook that
    // throws a standard exception is reported, and the remaining hooks still run.
    World& w = World::current();
    const bool playing = w.isPlaying();
    w.setPlaying(false);
    std::function<void(Object&)> walk = [&](Object& at) {
        // The pointers are copied first, so a hook that adds a component does not disturb the
        // loop; the new one gets no onEdit in this pass.
        std::vector<Component*> list;
        for (auto& c : at.components()) list.push_back(c.get());
        for (Component* c : list) {
            try {
                Hooks::edit(*c);
            } catch (const std::exception& e) {
                w.reportHookError(&at, "onEdit", e);
            }
        }
        // Collected after the object's own hooks have run, so children added by them are walked
        // too.
        std::vector<Object*> children;
        for (auto& c : at.children()) children.push_back(c.get());
        for (Object* c : children) walk(*c);
    };
    walk(o);
    w.setPlaying(playing);
}
}  // namespace

ContentLoader::ContentLoader(Assets& assets) : assets_(assets) {}
ContentLoader::~ContentLoader() = default;

Object& ContentLoader::loadTemplate(const std::filesystem::path& file, std::string_view resourcePath) {
    // In lower case, "Hazards/Vent" and "hazards/vent" are one key. The check comes before the
    // insert and before Done exists, so its throw leaves the outer load's key in place.
    std::string key = Assets::lower(resourcePath);
    if (loading_.count(key)) throw ContentError(fmt::format("{}: a template cannot build on itself", file.string()));
    loading_.insert(key);
    // Erases the key however the function ends, so a template that failed can be loaded again.
    struct Done {
        std::set<std::string>& set;
        std::string key;
        ~Done() { set.erase(key); }
    } done{loading_, key};

    Scene& templates = World::current().templates();
    Build build(*this, file.string(), readFile(file));
    build.parse();
    auto root = build.doc().document_element();
    if (std::string_view(root.name()) != "object") {
        build.error("a template file holds one <object>");
        build.finish();
    }
    Object* made = build.build(root, templates, nullptr);
    // A root without a name takes the last part of the resource path: "Hazards/Vent" gives "Vent".
    // This must precede finish, which matches "/" paths against root names.
    if (made && !root.attribute("name"))
        made->setName(std::filesystem::path(std::string(resourcePath)).filename().string());
    // A template with errors is taken out of the template scene before the exception goes on.
    try {
        build.finish();
    } catch (...) {
        if (made) World::current().destroyImmediately(*made);
        throw;
    }
    // Not null here: build returns null only after recording an error, and finish has then thrown.
    // The hooks run with the handles already resolved.
    edit(*made);
    return *made;
}

void ContentLoader::loadScene(const std::filesystem::path& file, Scene& scene) {
    Build build(*this, file.string(), readFile(file));
    build.parse();
    auto root = build.doc().document_element();
    if (std::string_view(root.name()) != "scene") {
        build.error("a scene file holds <scene>");
        build.finish();
    }
    for (auto child : root.children("object")) build.build(child, scene, nullptr);
    // Stray elements are reported in a second pass, so errors from inside the objects come first.
    for (auto child : root.children())
        if (child.type() == pugi::node_element && std::string_view(child.name()) != "object")
            build.error(fmt::format("a scene holds objects, not <{}>", child.name()));
    build.finish();
}

void ContentLoader::loadText(std::string_view xml, std::string_view fileName, Scene& scene) {
    Build build(*this, std::string(fileName), std::string(xml));
    build.parse();
    auto root = build.doc().document_element();
    // An object element may itself be the root. Under any other root, whatever its name, the
    // direct object children are built and the rest is passed over.
    if (std::string_view(root.name()) == "object") {
        build.build(root, scene, nullptr);
    } else {
        for (auto child : root.children("object")) build.build(child, scene, nullptr);
    }
    build.finish();
}

}  // namespace zarn
