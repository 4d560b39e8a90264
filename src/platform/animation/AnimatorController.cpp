/*
 * Turns a controller's XML into an AnimatorController and looks up its parameters and states by
 * name. The loader finds and parses the file, checks the root element and hands it to a reader
 * that fills the controller. The reader keeps a fixed order, parameters first, then for each layer
 * its states and last its transitions, because each step turns names into indexes into the vectors
 * filled before it. Mistakes are noted in the XmlFile while reading goes on, so that one load can
 * report several of them, and the load is settled only after the whole file has been read.
 */
#include "platform/animation/AnimatorController.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/animation/XmlFile.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"

namespace zarn {

using Kind = AnimatorController::ParameterKind;
using Test = AnimatorController::Condition::Test;

namespace {

// The word in `from` that stands for every state. state() refuses it as a name, because
// transition() tests for it before it looks among the states, so a state called "any" could never
// be picked as a source.
constexpr std::string_view anyState = "any";

/// Reads the parameters, layers, states and transitions of one controller element.
class ControllerReader {
public:
    // The controller's path must be set before this runs, since the folder for short clip names is
    // cut from it. "Animations/Zarn/Hero" gives "Animations/Zarn/", with its slash, so a name can
    // simply be appended; a path without a slash gives an empty folder.
    ControllerReader(XmlFile& file, Assets& assets, AnimatorController& controller)
        : file_(file), assets_(assets), c_(controller) {
        auto slash = c_.path.rfind('/');
        folder_ = slash == std::string::npos ? std::string() : c_.path.substr(0, slash + 1);
    }

    void read(const pugi::xml_node& root) {
        file_.onlyAttributes(root, {});
        // Parameters first, wherever they stand, so that any layer may name any of them.
        std::vector<pugi::xml_node> layers;
        for (auto child : root.children()) {
            // Text between elements is a child node too in pugixml; it is passed over here instead
            // of being reported as an unknown tag.
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "float" || tag == "int" || tag == "bool" || tag == "trigger")
                parameter(child);
            else if (tag == "layer")
                layers.push_back(child);
            else
                file_.error(child, fmt::format("a controller holds parameters (<float>, <int>, <bool>, <trigger>) and "
                                               "<layer>s, not <{}>",
                                               tag));
        }
        for (auto& node : layers) layer(node);
        if (layers.empty()) file_.error(root, "a controller needs a <layer>");
    }

private:
    // Appends one parameter. Its position in the vector is the index that conditions, blends and
    // speeds store, so parameters must not be reordered or removed afterwards. A bad or repeated
    // name adds nothing, but a bad value is only noted: the parameter is still added, so that
    // later uses of its name do not raise errors of their own.
    void parameter(const pugi::xml_node& node) {
        file_.onlyAttributes(node, {"name", "value"});
        AnimatorController::Parameter p;
        std::string_view tag = node.name();
        p.kind = tag == "float" ? Kind::Float : tag == "int" ? Kind::Int : tag == "bool" ? Kind::Bool : Kind::Trigger;
        p.name = node.attribute("name").value();
        // Spaces are refused because conditions() splits each condition into words: "Run Speed"
        // would come out as two words and fit none of the accepted forms.
        if (p.name.empty() || p.name.find(' ') != std::string::npos) {
            file_.error(node, fmt::format("a parameter needs a name without spaces, not \"{}\"", p.name));
            return;
        }
        if (c_.parameter(p.name) >= 0) {
            file_.error(node, fmt::format("a second parameter \"{}\"", p.name));
            return;
        }
        // Every kind is held as a float: "true" becomes 1, "false" 0, and an int is converted.
        // Without the attribute the initial value stays 0. A trigger refuses any value, so it
        // starts out unset.
        if (auto a = node.attribute("value")) {
            std::string_view v = a.value();
            long long n = 0;
            bool ok = true;
            switch (p.kind) {
                case Kind::Float: ok = codec::parseFloat(v, p.initial); break;
                case Kind::Int:
                    ok = codec::parseInt(v, n);
                    p.initial = static_cast<float>(n);
                    break;
                case Kind::Bool:
                    ok = v == "true" || v == "false";
                    p.initial = v == "true" ? 1.0f : 0.0f;
                    break;
                case Kind::Trigger: ok = false; break;
            }
            if (!ok)
                file_.error(node, p.kind == Kind::Trigger ? std::string("a trigger has no value")
                                                          : fmt::format("\"{}\" is not a {} value", v,
                                                                        AnimatorController::kindName(p.kind)));
        }
        c_.parameters.push_back(std::move(p));
    }

    // Builds the layer in a local and appends it only at the end, when its states, default and
    // transitions are complete.
    void layer(const pugi::xml_node& node) {
        file_.onlyAttributes(node, {"name", "weight", "default"});
        AnimatorController::Layer l;
        // The layer is not in the controller yet, so the count of layers is this one's own index:
        // the first layer, if unnamed, becomes "Layer 0".
        l.name = node.attribute("name").as_string(fmt::format("Layer {}", c_.layers.size()).c_str());
        if (auto a = node.attribute("weight"))
            if (!codec::parseFloat(a.value(), l.weight) || l.weight < 0.0f || l.weight > 1.0f)
                file_.error(node, fmt::format("weight \"{}\" is not a number from 0 to 1", a.value()));
        // States first, so that transitions may name states written after them.
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "state")
                state(child, l);
            else if (tag != "transition")
                file_.error(child, fmt::format("a layer holds <state>s and <transition>s, not <{}>", tag));
        }
        if (l.states.empty()) file_.error(node, fmt::format("layer \"{}\" needs a <state>", l.name));
        // Without the attribute the default stays 0, the first state. An unknown name is noted and
        // the index put back to 0, since -1 means to AnimatorLayer that no state is playing.
        if (auto a = node.attribute("default")) {
            l.defaultState = stateOf(l, a.value());
            if (l.defaultState < 0) {
                file_.error(node, fmt::format("layer \"{}\" has no state \"{}\"", l.name, a.value()));
                l.defaultState = 0;
            }
        }
        for (auto child : node.children("transition")) transition(child, l);
        c_.layers.push_back(std::move(l));
    }

    // Searches the layer under construction, which AnimatorController::state cannot reach because
    // it is not in the controller yet. The first match wins; -1 means none.
    static int stateOf(const AnimatorController::Layer& l, std::string_view name) {
        for (size_t i = 0; i < l.states.size(); ++i)
            if (l.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // The state is appended even when something in it was wrong, so that its name stays known to
    // the default and to transitions. A state with neither clip nor motions is accepted: it plays
    // nothing, and AnimatorLayer counts one second as a pass of it.
    void state(const pugi::xml_node& node, AnimatorController::Layer& l) {
        file_.onlyAttributes(node, {"name", "clip", "blend", "speed", "speedParameter"});
        AnimatorController::State s;
        s.name = node.attribute("name").value();
        if (s.name.empty()) file_.error(node, "a state needs a name");
        if (s.name == anyState) file_.error(node, "\"any\" stands for any state and cannot name one");
        if (stateOf(l, s.name) >= 0) file_.error(node, fmt::format("a second state \"{}\"", s.name));
        if (auto a = node.attribute("clip")) s.clip = clip(node, a.value());
        if (auto a = node.attribute("speed"))
            if (!codec::parseFloat(a.value(), s.speed))
                file_.error(node, fmt::format("\"{}\" is not a speed", a.value()));
        // AnimatorLayer multiplies the state's own speed by the parameter's current value at each
        // step: speed 1.5 with the parameter at 2 plays at 3 times the normal rate.
        if (auto a = node.attribute("speedParameter"))
            s.speedParameter = floatParameter(node, a.value(), "speedParameter");
        if (auto a = node.attribute("blend")) {
            if (s.clip) file_.error(node, "a state plays a clip or a blend, not both");
            s.blendParameter = floatParameter(node, a.value(), "blend");
        }
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "motion") {
                file_.error(child, fmt::format("a state holds <motion>s, not <{}>", child.name()));
                continue;
            }
            motion(child, s);
        }
        // Without this error the blend parameter would stay -1, and AnimatorLayer::blend uses it
        // as an index without a check.
        if (!s.motions.empty() && !node.attribute("blend"))
            file_.error(node, "a state with motions needs the parameter that blends them (blend=\"...\")");
        if (s.motions.empty() && node.attribute("blend")) file_.error(node, "a blend needs <motion>s");
        l.states.push_back(std::move(s));
    }

    void motion(const pugi::xml_node& node, AnimatorController::State& s) {
        file_.onlyAttributes(node, {"clip", "at"});
        AnimatorController::Motion m;
        m.clip = clip(node, node.attribute("clip").value());
        // Each value must lie above that of the last motion kept. An equal one is refused too,
        // because AnimatorLayer::blend divides by the gap between neighbours: after a motion at
        // 0.2, one at 1 is accepted, but a second at 1 is not.
        if (!codec::parseFloat(node.attribute("at").value(), m.at))
            file_.error(node,
                        fmt::format("a motion needs the value it sits at, not \"{}\"", node.attribute("at").value()));
        else if (!s.motions.empty() && m.at <= s.motions.back().at)
            file_.error(node, "motions go in rising order of \"at\"");
        // A motion whose clip failed to load is left out, because loops() and AnimatorLayer use
        // the clips of motions without a null test.
        if (m.clip) s.motions.push_back(std::move(m));
    }

    // Loads a clip by name. For the controller "Animations/Zarn/Hero", "Idle" becomes
    // "Animations/Zarn/Idle", while a name with a slash is taken as the full path. An empty name,
    // a missing clip and a bad one are each noted at the node and give null, so callers have to
    // cope with null.
    std::shared_ptr<const AnimationClip> clip(const pugi::xml_node& node, std::string_view name) {
        if (name.empty()) {
            file_.error(node, "a clip needs a resource path");
            return nullptr;
        }
        std::string path = name.find('/') == std::string_view::npos ? folder_ + std::string(name) : std::string(name);
        try {
            auto found = assets_.load<AnimationClip>(path);
            if (!found) file_.error(node, fmt::format("no clip \"{}\"", path));
            return found;
        } catch (const ContentError& e) {
            // The clip's own messages are wrapped in an error at the node that names it, and
            // reading of the controller goes on.
            file_.error(node, fmt::format("clip \"{}\" is bad:\n{}", path, e.what()));
            return nullptr;
        }
    }

    // Gives the index of a parameter that must be a float. `what` is the attribute's name, put
    // first in the message because a state can name two parameters. An unknown name gives -1; a
    // parameter of another kind is noted, but its index is still returned.
    int floatParameter(const pugi::xml_node& node, std::string_view name, std::string_view what) {
        int p = c_.parameter(name);
        if (p < 0)
            file_.error(node, fmt::format("{}: no parameter \"{}\"", what, name));
        else if (c_.parameters[static_cast<size_t>(p)].kind != Kind::Float)
            file_.error(node, fmt::format("{}: \"{}\" is not a float", what, name));
        return p;
    }

    void transition(const pugi::xml_node& node, AnimatorController::Layer& l) {
        file_.onlyAttributes(node, {"from", "to", "when", "exit", "fade", "interrupt"});
        AnimatorController::Transition t;
        std::string_view from = node.attribute("from").value();
        // "any" leaves t.from at -1, the value AnimatorLayer::choose takes for a transition from
        // any state.
        if (from != anyState) {
            t.from = stateOf(l, from);
            if (t.from < 0) file_.error(node, fmt::format("from: layer \"{}\" has no state \"{}\"", l.name, from));
        }
        t.to = stateOf(l, node.attribute("to").value());
        if (t.to < 0)
            file_.error(node,
                        fmt::format("to: layer \"{}\" has no state \"{}\"", l.name, node.attribute("to").value()));
        // Remembers whether `when` was refused. A misspelt parameter leaves the conditions empty,
        // and without this flag the check further down would add a second, misleading error that
        // there are none.
        bool readable = true;
        if (auto a = node.attribute("when")) readable = conditions(node, a.value(), t);
        if (auto a = node.attribute("exit")) {
            float e = 0;
            if (!codec::parseFloat(a.value(), e) || e < 0.0f)
                file_.error(node,
                            fmt::format("exit \"{}\" is not a time in passes of the state (0.9, 1, 2)", a.value()));
            // The exit time is optional, so exit="0" differs from no exit at all: it counts as an
            // exit time and satisfies the check below.
            t.exitTime = e;
        }
        if (auto a = node.attribute("fade"))
            if (!codec::parseFloat(a.value(), t.fade) || t.fade < 0.0f)
                file_.error(node, fmt::format("fade \"{}\" is not a number of seconds", a.value()));
        if (auto a = node.attribute("interrupt")) {
            std::string_view v = a.value();
            if (v != "true" && v != "false") file_.error(node, "interrupt is true or false");
            t.interrupt = v == "true";
        }
        // With no conditions and no exit time nothing would hold the transition back, and
        // AnimatorLayer would take it as soon as it was tried.
        if (t.conditions.empty() && !t.exitTime && readable)
            file_.error(node, "a transition needs conditions (when=\"...\") or an exit time (exit=\"...\")");
        // A transition without a known target is dropped. The order in the file is kept and
        // matters: among transitions that could fire together, AnimatorLayer::choose takes the
        // first, after those from any state.
        if (t.to >= 0) l.transitions.push_back(std::move(t));
    }

    /// Reads a `when`; false when some condition was refused (and noted).
    bool conditions(const pugi::xml_node& node, std::string_view text, AnimatorController::Transition& t) {
        bool readable = true;
        // "Speed above 0.1, Ground" gives two pieces. Each is judged alone, and a refused one does
        // not stop the others, so one `when` can report several mistakes.
        for (std::string_view piece : codec::splitList(text)) {
            auto words = codec::splitWords(piece);
            AnimatorController::Condition c;
            std::string_view name;
            if (words.size() == 1) {
                // The test keeps its default, True, which serves both a bool that is true and a
                // trigger that is set.
                name = words[0];
            } else if (words.size() == 2 && words[0] == "not") {
                name = words[1];
                c.test = Test::False;
            } else if (words.size() == 3 && (words[1] == "above" || words[1] == "below" || words[1] == "is") &&
                       codec::parseFloat(words[2], c.threshold)) {
                // The number was already parsed in the test for this branch, so "Speed above fast"
                // ends in the error below and not here.
                name = words[0];
                c.test = words[1] == "above" ? Test::Above : words[1] == "below" ? Test::Below : Test::Is;
            } else {
                file_.error(node, fmt::format("\"{}\" is not a condition (\"Name\", \"not Name\", \"Name above 0.1\", "
                                              "\"Name below 0.1\", \"Name is 2\")",
                                              piece));
                readable = false;
                continue;
            }
            c.parameter = c_.parameter(name);
            if (c.parameter < 0) {
                file_.error(node, fmt::format("no parameter \"{}\"", name));
                readable = false;
                continue;
            }
            const Kind kind = c_.parameters[static_cast<size_t>(c.parameter)].kind;
            const bool number = kind == Kind::Float || kind == Kind::Int;
            // Matches the test to the parameter's kind. Floats take above and below, ints also
            // take is, bools take the bare name or not, and triggers only the bare name. So
            // "Ground above 0.5" is refused for a bool and "Stage" alone for an int. Is stays with
            // ints because AnimatorLayer::holds rounds both sides, and a float of 1.6 would count
            // as 2.
            std::string wrong;
            if ((c.test == Test::True || c.test == Test::False) && number)
                wrong = fmt::format("\"{}\" is a {}: compare it with above or below", name,
                                    AnimatorController::kindName(kind));
            else if (c.test == Test::False && kind == Kind::Trigger)
                wrong = fmt::format("\"{}\" is a trigger: it is set or not, and cannot be tested with not", name);
            else if ((c.test == Test::Above || c.test == Test::Below || c.test == Test::Is) && !number)
                wrong = fmt::format("\"{}\" is a {}: write \"{}\"{}", name, AnimatorController::kindName(kind), name,
                                    kind == Kind::Bool ? fmt::format(" or \"not {}\"", name) : "");
            else if (c.test == Test::Is && kind != Kind::Int)
                wrong = fmt::format("\"{}\" is a float: compare it with above or below", name);
            if (!wrong.empty()) {
                file_.error(node, wrong);
                readable = false;
                continue;
            }
            t.conditions.push_back(c);
        }
        return readable;
    }

    XmlFile& file_;
    Assets& assets_;
    AnimatorController& c_;
    std::string folder_;  ///< Where clips without a folder are looked for: "Animations/Zarn/".
};

}  // namespace

// The names are the tags that declare the kinds, so messages speak in the words of the file. The
// last return is reached only by a value outside the enum.
std::string_view AnimatorController::kindName(ParameterKind kind) {
    switch (kind) {
        case Kind::Float: return "float";
        case Kind::Int: return "int";
        case Kind::Bool: return "bool";
        case Kind::Trigger: return "trigger";
    }
    return "?";
}

// One looping motion is enough for a blend to count as looping, though AnimatorLayer still wraps
// each clip by its own flag. A state that plays nothing does not loop, so once its exit time is
// reached it stays reached.
bool AnimatorController::State::loops() const {
    if (clip) return clip->loop;
    for (auto& m : motions)
        if (m.clip->loop) return true;
    return false;
}

// Also used while the file is being read, when it sees only the parameters added so far; the check
// for duplicates relies on that by asking before it appends.
int AnimatorController::parameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// A layer past the end gives -1, just like an unknown name. A negative number converted to size_t
// becomes huge and is caught by the same test.
int AnimatorController::state(size_t layer, std::string_view name) const {
    if (layer >= layers.size()) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::load(Assets& assets, std::string resourcePath) {
    auto found = assets.locate(resourcePath, ".xml");
    if (!found) {
        spdlog::warn("no animator controller at \"{}\"", resourcePath);
        return nullptr;
    }
    XmlFile file(found->string(), XmlFile::readFile(found->string()));
    auto controller = read(file, assets, std::move(resourcePath));
    // Reading only notes errors in the file; this call is where they end the load, so it has to
    // come after read and before the controller is handed out.
    file.finish();
    return controller;
}

// Never returns null: with no root, or a root of another name, the result has its path but no
// parameters or layers. Callers therefore learn of mistakes from the file, not from the pointer.
std::shared_ptr<AnimatorController> AnimatorController::read(XmlFile& file, Assets& assets, std::string resourcePath) {
    auto controller = std::make_shared<AnimatorController>();
    controller->path = std::move(resourcePath);
    pugi::xml_node root = file.root();
    if (!root) return controller;
    if (std::string_view(root.name()) != "controller") {
        file.error(root, "an animator controller file holds one <controller>");
        return controller;
    }
    ControllerReader(file, assets, *controller).read(root);
    return controller;
}

// Returns true on every path. A missing or bad controller is reported through the context instead,
// and empty text is valid and means no controller.
bool Codec<std::shared_ptr<const AnimatorController>>::parse(std::string_view text,
                                                             std::shared_ptr<const AnimatorController>& out,
                                                             LoadContext& ctx) {
    // Cleared first, so that empty text, a missing controller and a bad one all leave the field
    // null and not at its earlier value.
    out.reset();
    if (text.empty()) return true;
    try {
        out = ctx.assets().load<AnimatorController>(text);
        if (!out) ctx.error(fmt::format("no animator controller \"{}\"", text));
    } catch (const ContentError& e) {
        ctx.error(fmt::format("animator controller \"{}\" is bad:\n{}", text, e.what()));
    }
    return true;
}

}  // namespace zarn
