/*
 * Turns a clip's XML into curves and events, and answers what playback asks of them. Loading
 * locates the file, reads it through ClipReader and finishes the XmlFile only afterwards, so one
 * read can note several problems. ClipReader gathers curves and events in file order, then settles
 * the length, checks the times against it and sorts the events. During playback, positions are
 * counted in passes of the clip: one method turns them into seconds, another lists the events
 * crossed in a step, and both depend on the length.
 */
#include "platform/animation/AnimationClip.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>

#include "platform/animation/XmlFile.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

namespace {

// Looks through the registered component types, so these must be registered before a clip with
// events is read; otherwise its calls are reported as unknown.
bool someComponentHasMethod(std::string_view method) {
    for (const ComponentType* type : ComponentType::all())
        if (type->schema->method(method)) return true;
    return false;
}

/// Reads the curves and events of one clip element.
class ClipReader {
public:
    ClipReader(XmlFile& file, AnimationClip& clip) : file_(file), clip_(clip) {}

    // The order matters: the length can be derived only once all children are read, the range
    // checks need the length, and sorting comes after the checks.
    void read(const pugi::xml_node& root) {
        file_.onlyAttributes(root, {"length", "loop"});
        bool lengthGiven = false;
        if (auto a = root.attribute("length")) {
            lengthGiven = true;
            if (!codec::parseFloat(a.value(), clip_.length) || clip_.length <= 0.0f)
                file_.error(root, fmt::format("length \"{}\" is not a number of seconds above 0", a.value()));
        }
        if (auto a = root.attribute("loop")) {
            std::string_view v = a.value();
            if (v != "true" && v != "false") file_.error(root, "loop is true or false");
            clip_.loop = v == "true";
        }
        for (auto child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "curve")
                curve(child);
            else if (tag == "event")
                event(child);
            else
                file_.error(child, fmt::format("a clip holds <curve> and <event>, not <{}>", tag));
        }
        // Without a length attribute the clip ends at its latest key or event: curves ending at
        // 0.6 s and an event at 0.8 s give 0.8. Looking at each curve's last key is enough because
        // keys must be in time order.
        if (!lengthGiven) {
            float end = 0.0f;
            for (auto& c : clip_.curves)
                if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
            for (auto& e : clip_.events) end = std::max(end, e.time);
            // Noted only when there is no other error, since an element refused earlier may be why
            // no end was found.
            if (end <= 0.0f && file_.ok()) file_.error(root, "a clip needs a length above 0");
            if (end > 0.0f) clip_.length = end;
        }
        // The small tolerance lets a key written at the clip's end pass despite float rounding.
        // The index finds the curve's node because curves and curveAt_ grow together.
        for (size_t i = 0; i < clip_.curves.size(); ++i)
            if (!clip_.curves[i].keys.empty() && clip_.curves[i].keys.back().time > clip_.length + 1e-5f)
                file_.error(curveAt_[i], fmt::format("a key at {} s lies past the clip's length of {} s",
                                                     clip_.curves[i].keys.back().time, clip_.length));
        for (size_t i = 0; i < clip_.events.size(); ++i)
            if (clip_.events[i].time > clip_.length + 1e-5f)
                file_.error(eventAt_[i], fmt::format("the event at {} s lies past the clip's length of {} s",
                                                     clip_.events[i].time, clip_.length));
        // Sorting must follow the check above: eventAt_ keeps the file order and would no longer
        // match. The sort is stable, so events at the same time fire in the order they were
        // written.
        std::stable_sort(clip_.events.begin(), clip_.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }

private:
    void curve(const pugi::xml_node& node) {
        file_.onlyAttributes(node, {"path", "property", "ease"});
        ClipCurve c;
        c.path = node.attribute("path").value();
        std::string_view word = node.attribute("property").value();
        std::vector<ClipProperty> properties;
        // The word "scale" stands for two curves with the same keys. The keys are parsed once,
        // into c, and copied for each axis at the end.
        if (word == "scale") {
            properties = {ClipProperty::ScaleX, ClipProperty::ScaleY};
        } else if (auto p = clipPropertyNamed(word)) {
            properties = {*p};
        } else {
            file_.error(node, word.empty() ? std::string("a curve needs a property")
                                           : fmt::format("\"{}\" is not a property a clip can move", word));
            return;
        }
        // Set before the easing and the keys are read, because both depend on whether the property
        // is stepped and on how its values are written.
        c.property = properties[0];
        if (c.property == ClipProperty::Field && !componentField(node, word, c)) return;

        Ease defaultEase = Ease::Linear;
        if (auto a = node.attribute("ease")) {
            if (c.stepped())
                file_.error(node, "sprite and active curves step from key to key and take no easing");
            else if (auto e = easeNamed(a.value()))
                defaultEase = *e;
            else
                file_.error(node, fmt::format("\"{}\" is not an easing", a.value()));
        }
        for (std::string_view piece : codec::splitList(node.child_value(), ';')) {
            if (piece.empty()) continue;  // a ";" at the end
            key(node, piece, defaultEase, c);
        }
        if (c.keys.empty()) {
            file_.error(node, "a curve needs keys (\"time value; time value\")");
            return;
        }
        // Done once all keys are known and before copying, so both scale curves get the same
        // result.
        c.settleSlopes();
        for (ClipProperty p : properties) {
            c.property = p;
            clip_.curves.push_back(c);
            // One entry per pushed curve, even when two come from one node, keeps the indices of
            // both lists equal.
            curveAt_.push_back(node);
        }
    }

    bool componentField(const pugi::xml_node& node, std::string_view word, ClipCurve& c) {
        // Splits at the first dot: "Sign.width" gives the component "Sign" and the field "width".
        auto dot = word.find('.');
        c.component = std::string(word.substr(0, dot));
        c.field = std::string(word.substr(dot + 1));
        const ComponentType* type = ComponentType::find(c.component);
        if (!type) {
            file_.error(node, fmt::format("\"{}\" names no component <{}>", word, c.component));
            return false;
        }
        const FieldInfo* f = type->schema->field(c.field);
        // A field lacking either its parse or its print function is refused like one that does not
        // exist.
        if (!f || !f->parse || !f->print) {
            file_.error(node, fmt::format("<{}> has no field \"{}\"", c.component, c.field));
            return false;
        }
        return true;
    }

    void key(const pugi::xml_node& node, std::string_view piece, Ease defaultEase, ClipCurve& c) {
        auto words = codec::splitWords(piece);
        ClipKey k;
        // Stepped curves ignore the default easing; for others it holds unless the key names its
        // own.
        k.ease = c.stepped() ? Ease::Step : defaultEase;
        if (words.size() < 2) {
            file_.error(node, fmt::format("\"{}\" is not a key (\"time value\")", piece));
            return;
        }
        if (!codec::parseFloat(words[0], k.time) || k.time < 0.0f) {
            file_.error(node, fmt::format("\"{}\" is not a time in seconds", words[0]));
            return;
        }
        if (c.property == ClipProperty::Sprite) {
            // A sprite key stores an index into the curve's word list, and a repeated sprite
            // reuses its entry: "0 A; 0.5 B; 1 A" gives the values 0, 1, 0. The index is taken
            // before the append, which may invalidate the iterator.
            auto at = std::find(c.words.begin(), c.words.end(), words[1]);
            k.value = static_cast<float>(at - c.words.begin());
            if (at == c.words.end()) c.words.emplace_back(words[1]);
        } else if (c.property == ClipProperty::Active) {
            if (words[1] != "true" && words[1] != "false")
                file_.error(node, fmt::format("\"{}\" is not true or false", words[1]));
            k.value = words[1] == "true" ? 1.0f : 0.0f;
        } else if (!codec::parseFloat(words[1], k.value)) {
            file_.error(node, fmt::format("\"{}\" is not a number", words[1]));
            return;
        }
        if (words.size() > 2) easing(node, piece, words, c, k);
        // Two keys may share a time; only going backwards is an error. The key is still added, so
        // reading can go on to the next one.
        if (!c.keys.empty() && k.time < c.keys.back().time)
            file_.error(node, fmt::format("the key at {} s comes after one at {} s: keys go in time order", k.time,
                                          c.keys.back().time));
        c.keys.push_back(k);
    }

    void easing(const pugi::xml_node& node, std::string_view piece, const std::vector<std::string_view>& words,
                const ClipCurve& c, ClipKey& k) {
        if (c.stepped()) {
            file_.error(node, fmt::format("\"{}\": sprite and active keys are \"time value\"", piece));
            return;
        }
        auto e = easeNamed(words[2]);
        if (!e) {
            file_.error(node, fmt::format("\"{}\" is not an easing", words[2]));
            return;
        }
        k.ease = *e;
        // A bare easing word ends here, leaving the slopes automatic even for cubic.
        if (words.size() == 3) return;
        // Explicit slopes need all five words: "0.3 1 cubic 0 2" leaves the key with slope 0 and
        // arrives at it with slope 2. Other forms fall through to the error.
        if (k.ease == Ease::Cubic && words.size() == 5 && codec::parseFloat(words[3], k.outSlope) &&
            codec::parseFloat(words[4], k.inSlope)) {
            k.autoSlopes = false;
            return;
        }
        file_.error(node, fmt::format("\"{}\" is not a key (\"time value [easing]\", or \"time value cubic "
                                      "slopeOut slopeIn\")",
                                      piece));
    }

    void event(const pugi::xml_node& node) {
        file_.onlyAttributes(node, {"time", "call", "int", "float", "string"});
        ClipEvent e;
        if (!codec::parseFloat(node.attribute("time").value(), e.time) || e.time < 0.0f)
            file_.error(node,
                        fmt::format("an event needs a time in seconds, not \"{}\"", node.attribute("time").value()));
        e.method = node.attribute("call").value();
        if (e.method.empty())
            file_.error(node, "an event needs a method to call");
        else if (!someComponentHasMethod(e.method))
            file_.error(node, fmt::format("no component has a method \"{}\"", e.method));
        // Counts the argument attributes, since each one read replaces the argument before it;
        // more than one is refused below.
        int arguments = 0;
        if (auto a = node.attribute("int")) {
            ++arguments;
            long long v = 0;
            if (!codec::parseInt(a.value(), v)) file_.error(node, fmt::format("\"{}\" is not an int", a.value()));
            e.args = CallArgs(static_cast<int>(v));
        }
        if (auto a = node.attribute("float")) {
            ++arguments;
            float v = 0;
            if (!codec::parseFloat(a.value(), v)) file_.error(node, fmt::format("\"{}\" is not a number", a.value()));
            e.args = CallArgs(v);
        }
        if (auto a = node.attribute("string")) {
            ++arguments;
            e.args = CallArgs(std::string(a.value()));
        }
        if (arguments > 1) file_.error(node, "an event takes one argument: int, float or string");
        // Added even after an error, so that events and eventAt_ stay in step.
        clip_.events.push_back(std::move(e));
        eventAt_.push_back(node);
    }

    XmlFile& file_;
    AnimationClip& clip_;
    std::vector<pugi::xml_node> curveAt_;  ///< Where each curve was written, for errors found later.
    std::vector<pugi::xml_node> eventAt_;
};

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::load(Assets& assets, std::string resourcePath) {
    auto found = assets.locate(resourcePath, ".xml");
    // A missing file gives a warning and null, unlike a bad one, whose errors are raised when the
    // file is finished.
    if (!found) {
        spdlog::warn("no clip at \"{}\"", resourcePath);
        return nullptr;
    }
    XmlFile file(found->string(), XmlFile::readFile(found->string()));
    auto clip = read(file, std::move(resourcePath));
    file.finish();
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::read(XmlFile& file, std::string resourcePath) {
    auto clip = std::make_shared<AnimationClip>();
    // Taken before the path is moved away. "Animations/Zarn/Run" gives "Run"; a path without a
    // slash is its own name, as npos + 1 wraps to 0.
    clip->name = resourcePath.substr(resourcePath.rfind('/') + 1);
    clip->path = std::move(resourcePath);
    pugi::xml_node root = file.root();
    // The result is never null: without a usable root it is an empty clip with the default length,
    // and the caller learns of errors from the file.
    if (!root) return clip;
    if (std::string_view(root.name()) != "clip") {
        file.error(root, "a clip file holds one <clip>");
        return clip;
    }
    ClipReader(file, *clip).read(root);
    return clip;
}

// For a 0.6 s clip at 2.25 passes, looping gives 0.25 * 0.6 = 0.15 s, while a clip that does not
// loop stays at 0.6 s. A looping clip at exactly 1.0 is back at 0.
float AnimationClip::localTime(double passes, bool looping) const {
    if (passes <= 0.0) return 0.0f;
    if (!looping) return passes >= 1.0 ? length : static_cast<float>(passes) * length;
    return static_cast<float>(passes - std::floor(passes)) * length;
}

// The pointers added to out lead into this clip's own events, so the caller must keep the clip
// alive and its events unchanged while using them.
void AnimationClip::eventsBetween(double from, double to, bool includeFrom, bool looping,
                                  std::vector<const ClipEvent*>& out) const {
    if (events.empty() || to < from) return;
    auto take = [&](double pass) {
        for (const ClipEvent& e : events) {
            // Puts the event on the scale of passes: at 0.15 s in a 0.6 s clip it falls at 0.25 in
            // pass 0 and at 1.25 in pass 1.
            const double at = pass + static_cast<double>(e.time) / length;
            if ((at > from || (includeFrom && at == from)) && at <= to) out.push_back(&e);
        }
    };
    if (!looping) {
        // Nothing lies beyond the single pass: a step from 1.2 to 1.5 is cut to end at 1.0, before
        // its start, and yields no events.
        to = std::min(to, 1.0);
        if (to >= from) take(0.0);
        return;
    }
    // Starts with the pass that contains from. A step from 0.9 to 1.3 visits passes 0 and 1, and
    // of an event at 0.25 only the meeting at 1.25 is taken.
    for (double pass = std::floor(from); pass <= to; pass += 1.0) take(pass);
}

// Empty text is a valid null clip. A missing or bad clip also leaves null, but is noted in the
// context; the return value is true in each of these cases, so it does not tell them apart.
bool Codec<std::shared_ptr<const AnimationClip>>::parse(std::string_view text,
                                                        std::shared_ptr<const AnimationClip>& out, LoadContext& ctx) {
    out.reset();
    if (text.empty()) return true;
    try {
        out = ctx.assets().load<AnimationClip>(text);
        if (!out) ctx.error(fmt::format("no clip \"{}\"", text));
    } catch (const ContentError& e) {
        ctx.error(fmt::format("clip \"{}\" is bad:\n{}", text, e.what()));
    }
    return true;
}

}  // namespace zarn
