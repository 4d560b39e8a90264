/*
 * Resolves clip curves to channels on an object and its children, and writes blended poses back to
 * them. bind gives each curve a channel index once per clip; sample, add, settle, overlay and
 * fillRest then build a pose whose slots use the same indices, and apply writes it. A slot of
 * weight 0 means that nothing spoke for that channel. Channels are only ever appended, so indices
 * kept in bound clips and older poses stay valid, and a pose being filled is grown when channels
 * have been added since.
 */
#include "platform/animation/AnimationTargets.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <cmath>
#include <set>

#include "platform/animation/BindContext.h"
#include "platform/animation/ColorText.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Object.h"

namespace zarn {

namespace {

constexpr std::string_view rendererType = "SpriteRenderer";

// Takes the first component, not destroyed, whose type has this name. One without a type is passed
// over, so callers may use type() of the result unchecked.
Component* componentNamed(Object& o, std::string_view type) {
    for (auto& c : o.components())
        if (!c->destroyed() && c->type() && c->type()->name == type) return c.get();
    return nullptr;
}

/// Angles from a decomposition come as 0 to 360; clips speak of small angles either side of 0.
float nearZero(float degrees) {
    // fmod keeps the sign, so the value now lies between -360 and 360, and the two corrections
    // bring it above -180 and up to 180: 350 becomes -10, and both 180 and -180 end as 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

std::string where(const ClipCurve& curve) {
    return curve.path.empty() ? std::string("the object itself") : fmt::format("\"{}\"", curve.path);
}

// Names a property within one object. Curves of different clips that move the same property get
// the same key and so share a channel, which is what lets them blend.
std::string propertyKey(const ClipCurve& curve) {
    return curve.property == ClipProperty::Field ? curve.component + "." + curve.field
                                                 : std::to_string(static_cast<int>(curve.property));
}

/// Whether a field takes a text and prints it back as the same colour, tried on a fresh component.
bool takesColor(const Component& renderer, const FieldInfo& field, Object& owner, const std::string& text,
                const glm::vec4& color) {
    // The trial runs on a throwaway component, so the real renderer keeps its colour whatever the
    // outcome.
    auto scratch = renderer.type()->make();
    BindContext ctx(owner);
    if (!field.parse(static_cast<void*>(scratch.get()), text, ctx) || !ctx.errors.empty()) return false;
    auto back = ColorText::read(field.print(static_cast<const void*>(scratch.get())));
    if (!back) return false;
    // The tolerance is one step of an 8-bit colour, so that rounding in the text is accepted: 0.5
    // coming back as 128/255, about 0.502, passes.
    for (int i = 0; i < 4; ++i)
        if (std::abs((*back)[i] - color[i]) > 1.0f / 255.0f) return false;
    return true;
}

}  // namespace

AnimationTargets::AnimationTargets(Object& root) : root_(root) {}

const std::vector<int>& AnimationTargets::bind(const std::shared_ptr<const AnimationClip>& shared) {
    const AnimationClip& clip = *shared;
    // A clip bound before gets its first result back, -1 entries included: a child or component
    // added later is not searched for again.
    if (auto it = bound_.find(&clip); it != bound_.end()) return it->second.channels;
    // Every curve starts as not found. If the root object is gone, the map is kept that way and
    // the clip moves nothing.
    std::vector<int> map(clip.curves.size(), -1);
    if (Object* root = root_.tryGet()) {
        std::vector<std::string> problems;
        std::set<std::string> missing;
        for (size_t i = 0; i < clip.curves.size(); ++i) {
            const ClipCurve& curve = clip.curves[i];
            Object* target = curve.path.empty() ? root : root->child(curve.path);
            if (!target) {
                // Several curves often share a path, such as x and y of one child; the set reports
                // a missing child once for all of them.
                if (missing.insert(curve.path).second) problems.push_back(fmt::format("no child \"{}\"", curve.path));
                continue;
            }
            map[i] = channelFor(curve, *target, problems);
        }
        std::set<std::string> methods;
        for (const ClipEvent& e : clip.events) {
            // Each method name is looked up once, and only on the root's components, not on those
            // of the children.
            if (!methods.insert(e.method).second) continue;
            bool taken = false;
            for (auto& c : root->components()) taken = taken || (c->type() && c->type()->schema->method(e.method));
            if (!taken)
                problems.push_back(fmt::format("no component here has a method \"{}\" for its event", e.method));
        }
        if (!problems.empty()) {
            std::string all;
            for (auto& p : problems) all += (all.empty() ? "" : "; ") + p;
            spdlog::error("\"{}\": clip \"{}\": {}", root->path(), clip.path, all);
        }
    }
    // The returned reference outlives later binds, because an unordered_map does not move its
    // elements when it rehashes.
    return bound_.emplace(&clip, Bound{shared, std::move(map)}).first->second.channels;
}

int AnimationTargets::channelFor(const ClipCurve& curve, Object& target, std::vector<std::string>& problems) {
    switch (curve.property) {
        case ClipProperty::ColorR:
        case ClipProperty::ColorG:
        case ClipProperty::ColorB:
        case ClipProperty::ColorA: return tintChannel(curve, target, problems);
        case ClipProperty::Sprite:
        case ClipProperty::Field: return componentChannel(curve, target, problems);
        default: return transformChannel(curve, target);
    }
}

int AnimationTargets::transformChannel(const ClipCurve& curve, Object& target) {
    auto key = std::make_pair(static_cast<const Object*>(&target), propertyKey(curve));
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    // The index is a guess that holds only if the object is new here; otherwise emplace returns
    // the existing entry. All transform curves of one object thus meet in one Node and are written
    // together.
    auto [at, made] = nodeOf_.emplace(&target, static_cast<int>(nodes_.size()));
    if (made) {
        Node n;
        n.object = Ref<Object>(target);
        n.slot.fill(-1);
        nodes_.push_back(n);
    }
    const Transform& t = target.transform();
    Channel c;
    c.property = curve.property;
    c.node = at->second;
    Slot slot = PosX;
    switch (curve.property) {
        case ClipProperty::X: slot = PosX, c.rest = t.localPosition().x; break;
        case ClipProperty::Y: slot = PosY, c.rest = t.localPosition().y; break;
        case ClipProperty::Z: slot = PosZ, c.rest = t.localPosition().z; break;
        // Without nearZero, an object turned by -10 degrees could rest at 350, and blending that
        // half and half with a clip angle of 10 would give 180 instead of 0.
        case ClipProperty::Rotation: slot = RotZ, c.rest = nearZero(t.localEulerAngles().z); break;
        case ClipProperty::RotationY: slot = RotY, c.rest = nearZero(t.localEulerAngles().y); break;
        case ClipProperty::ScaleX: slot = ScaleX, c.rest = t.localScale().x; break;
        case ClipProperty::ScaleY: slot = ScaleY, c.rest = t.localScale().y; break;
        // What is left is activity, held as 1 or 0 so that it fits the same float slots as the
        // other properties.
        default: slot = Active, c.rest = target.activeSelf() ? 1.0f : 0.0f; break;
    }
    const int index = static_cast<int>(channels_.size());
    channels_.push_back(std::move(c));
    nodes_[at->second].slot[slot] = index;
    byKey_.emplace(key, index);
    return index;
}

int AnimationTargets::tintChannel(const ClipCurve& curve, Object& target, std::vector<std::string>& problems) {
    auto key = std::make_pair(static_cast<const Object*>(&target), propertyKey(curve));
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    Component* renderer = componentNamed(target, rendererType);
    if (!renderer) {
        problems.push_back(fmt::format("{} has no {} to colour", where(curve), rendererType));
        return -1;
    }
    const FieldInfo* field = renderer->type()->schema->field("color");
    if (!field || !field->parse || !field->print) {
        problems.push_back(fmt::format("the {} of {} has no field \"color\"", rendererType, where(curve)));
        return -1;
    }
    const std::string printed = field->print(static_cast<const void*>(renderer));
    auto color = ColorText::read(printed);
    // The current colour must survive a trip through text before anything is stored, so a refused
    // curve leaves neither a tint nor a channel behind.
    if (!color || !takesColor(*renderer, *field, target, ColorText::write(*color, printed), *color)) {
        problems.push_back(fmt::format("the colour \"{}\" of {} cannot be animated", printed, where(curve)));
        return -1;
    }
    // One Tint gathers up to four colour channels of the object, so that apply can write them with
    // a single parse of the field.
    auto [at, made] = tintOf_.emplace(&target, static_cast<int>(tints_.size()));
    if (made) {
        Tint tint;
        tint.renderer = Ref<Component>(renderer);
        tint.field = field;
        tints_.push_back(tint);
    }
    // Counts on ColorR, ColorG, ColorB and ColorA being consecutive in the enum: the difference is
    // the index into the vec4, so ColorB gives 2.
    const int channel = static_cast<int>(curve.property) - static_cast<int>(ClipProperty::ColorR);
    Channel c;
    c.property = curve.property;
    c.tint = at->second;
    c.rest = (*color)[channel];
    const int index = static_cast<int>(channels_.size());
    channels_.push_back(std::move(c));
    tints_[at->second].slot[channel] = index;
    byKey_.emplace(key, index);
    return index;
}

int AnimationTargets::componentChannel(const ClipCurve& curve, Object& target, std::vector<std::string>& problems) {
    const bool sprite = curve.property == ClipProperty::Sprite;
    const std::string type = sprite ? std::string(rendererType) : curve.component;
    const std::string name = sprite ? std::string("sprite") : curve.field;
    Component* component = componentNamed(target, type);
    if (!component) {
        problems.push_back(fmt::format("{} has no {}", where(curve), type));
        return -1;
    }
    const FieldInfo* field = component->type()->schema->field(name);
    if (!field || !field->parse || !field->print) {
        problems.push_back(fmt::format("the {} of {} has no field \"{}\"", type, where(curve), name));
        return -1;
    }
    // This check stands before the lookup in byKey_ on purpose: another clip may have made the
    // sprite channel already, but the names in this curve have not been tried yet.
    if (sprite) {
        // Every name of this curve, tried on a fresh renderer so that the real one keeps its sprite.
        auto scratch = component->type()->make();
        bool shown = true;
        for (const std::string& word : curve.words) {
            BindContext ctx(target);
            if (!field->parse(static_cast<void*>(scratch.get()), word, ctx) || !ctx.errors.empty()) {
                problems.push_back(fmt::format("{} cannot show the sprite \"{}\"", where(curve), word));
                shown = false;
            }
        }
        // One refused name drops the whole curve. The loop still runs to its end, so that every
        // refused name is reported.
        if (!shown) return -1;
    }
    auto key = std::make_pair(static_cast<const Object*>(&target), propertyKey(curve));
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    Channel c;
    c.property = curve.property;
    c.component = Ref<Component>(component);
    c.field = field;
    const std::string printed = field->print(static_cast<const void*>(component));
    // The printed value becomes the rest value, as text for a sprite and as a number for a field.
    // A field whose text is not a number gets no channel.
    if (sprite) {
        c.restWord = printed;
    } else if (!codec::parseFloat(printed, c.rest)) {
        problems.push_back(fmt::format("{}.{} of {} is \"{}\", not a number", type, name, where(curve), printed));
        return -1;
    }
    const int index = static_cast<int>(channels_.size());
    channels_.push_back(std::move(c));
    byKey_.emplace(key, index);
    return index;
}

// Poses -------------------------------------------------------------------------------------------------

void AnimationTargets::accumulate(int channel, float value, const std::string* word, float weight, Pose& pose) const {
    // Blended channels gather weighted sums: 10 at weight 0.3 and 20 at 0.7 give 17. The sum means
    // little until settle has dealt with the total weight.
    if (weight <= 0.0f) return;
    Pose::Slot& s = pose.slots[static_cast<size_t>(channel)];
    if (stepped(channels_[static_cast<size_t>(channel)])) {
        // Stepped values cannot be mixed, so the heaviest contribution wins. The comparison is
        // strict, so of two equal weights the one added first stays.
        if (weight > s.top) {
            s.top = weight;
            s.value = value;
            s.word = word;
        }
    } else {
        s.value += value * weight;
    }
    s.weight += weight;
}

void AnimationTargets::sample(const std::shared_ptr<const AnimationClip>& shared, float time, float weight,
                              Pose& pose) {
    // bind has to come before the resize, because a first bind can append channels that the loop
    // then writes to.
    const std::vector<int>& map = bind(shared);
    const AnimationClip& clip = *shared;
    if (pose.slots.size() < channels_.size()) pose.slots.resize(channels_.size());
    for (size_t i = 0; i < map.size(); ++i) {
        if (map[i] < 0) continue;
        const ClipCurve& curve = clip.curves[i];
        const float v = curve.sample(time);
        // A sprite curve samples to an index into its words. The pose keeps a pointer to the word
        // inside the clip, which stays alive because bound_ holds the clip.
        const std::string* word =
            curve.property == ClipProperty::Sprite ? &curve.words[static_cast<size_t>(v)] : nullptr;
        accumulate(map[i], v, word, weight, pose);
    }
}

void AnimationTargets::add(const Pose& from, float weight, Pose& into) const {
    if (into.slots.size() < channels_.size()) into.slots.resize(channels_.size());
    // The slot's own weight only tells whether it was spoken for; its value is scaled by the given
    // weight alone. That is right only for a settled pose, where blended values are no longer
    // weighted sums.
    for (size_t ch = 0; ch < from.slots.size() && ch < channels_.size(); ++ch)
        if (from.slots[ch].weight > 0.0f)
            accumulate(static_cast<int>(ch), from.slots[ch].value, from.slots[ch].word, weight, into);
}

void AnimationTargets::settle(Pose& pose) const {
    for (size_t ch = 0; ch < pose.slots.size() && ch < channels_.size(); ++ch) {
        Pose::Slot& s = pose.slots[ch];
        // Untouched channels stay untouched, so that overlay lets the layers below show through
        // them.
        if (s.weight <= 0.0f) continue;
        const Channel& c = channels_[ch];
        if (stepped(c)) {
            // The missing weight competes as a vote for the rest value: a single clip at 0.4 loses
            // to the remaining 0.6, while at 0.5 the clip keeps the channel.
            if (1.0f - s.weight > s.top) {
                s.value = c.rest;
                s.word = &c.restWord;
            }
        } else if (s.weight < 1.0f) {
            // The value is already weighted, so only the rest value's share is added: 10 at weight
            // 0.4 over a rest of 2 gives 4 + 1.2 = 5.2.
            s.value += (1.0f - s.weight) * c.rest;
        } else {
            // Too much weight is averaged out: 10 and 20, each at weight 1, sum to 30 and settle
            // at 15.
            s.value /= s.weight;
        }
        s.weight = s.top = 1.0f;
    }
}

void AnimationTargets::overlay(const Pose& layer, float weight, Pose& result) const {
    if (weight <= 0.0f) return;
    if (result.slots.size() < channels_.size()) result.slots.resize(channels_.size());
    for (size_t ch = 0; ch < layer.slots.size() && ch < channels_.size(); ++ch) {
        const Pose::Slot& l = layer.slots[ch];
        if (l.weight <= 0.0f) continue;
        Pose::Slot& r = result.slots[ch];
        const Channel& c = channels_[ch];
        if (stepped(c)) {
            // A stepped channel switches to the layer at half weight. Below that it keeps what the
            // lower layers gave, or takes its rest value if they gave nothing.
            if (weight >= 0.5f) {
                r.value = l.value;
                r.word = l.word;
            } else if (r.weight <= 0.0f) {
                r.value = c.rest;
                r.word = &c.restWord;
            }
        } else {
            // A channel the lower layers left alone fades in from its rest value. With 10 below,
            // 20 in the layer and weight 0.25, the result is 12.5.
            const float below = r.weight > 0.0f ? r.value : c.rest;
            r.value = below + (l.value - below) * std::min(weight, 1.0f);
        }
        // The slot now counts as fully spoken for, even at a small layer weight, so the next layer
        // blends over this result and fillRest leaves it alone.
        r.weight = r.top = 1.0f;
    }
}

void AnimationTargets::fillRest(Pose& pose) const {
    if (pose.slots.size() < channels_.size()) pose.slots.resize(channels_.size());
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        Pose::Slot& s = pose.slots[ch];
        // Only channels without a value are filled. This is how a property returns to its rest
        // value once no playing clip moves it any more.
        if (s.weight > 0.0f) continue;
        s.value = channels_[ch].rest;
        s.word = &channels_[ch].restWord;
        s.weight = s.top = 1.0f;
    }
}

// Writing ------------------------------------------------------------------------------------------------

void AnimationTargets::apply(const Pose& pose) {
    for (Node& n : nodes_) applyNode(n, pose);
    for (Tint& t : tints_) applyTint(t, pose);
    // Only sprite and field channels hold a component reference, so this loop passes over the
    // channels already written through nodes and tints.
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].component && pose.touched(ch)) applyComponent(channels_[ch], pose.slots[ch]);
}

void AnimationTargets::applyNode(Node& n, const Pose& pose) {
    Object* o = n.object.tryGet();
    if (!o) return;
    // Fills `out` only if the object has such a channel and the pose speaks for it; otherwise
    // `out` keeps the value it came with, and that axis stays as it is.
    auto value = [&](Slot s, float& out) {
        const int ch = n.slot[s];
        if (ch < 0 || !pose.touched(static_cast<size_t>(ch))) return false;
        out = pose.slots[static_cast<size_t>(ch)].value;
        return true;
    };
    Transform& t = o->transform();

    glm::vec3 p = t.localPosition();
    bool moved = value(PosX, p.x);
    // value() stands to the left of || so that it always runs; the other way round, a moved x
    // would short-circuit and y would never be read.
    moved = value(PosY, p.y) || moved;
    moved = value(PosZ, p.z) || moved;
    if (moved && p != t.localPosition()) t.setLocalPosition(p);

    float z = 0.0f, y = 0.0f;
    const bool turnZ = value(RotZ, z);
    const bool turnY = value(RotY, y);
    if (turnZ || turnY) {
        // The angle not animated is kept as it stands (a rig mirrored by code keeps its half turn).
        const bool known = n.knowsRotation && t.localRotation() == n.lastRotation;
        // While the rotation is still the one written last, the remembered angles are used,
        // because a decomposition may return a different set of angles for the same rotation. If
        // something else has turned the object, its present angles are read afresh.
        glm::vec3 a = known ? n.lastAngles : t.localEulerAngles();
        if (turnZ) a.z = z;
        if (turnY) a.y = y;
        if (!known || a != n.lastAngles) t.setLocalEulerAngles(a);
        // Read back from the transform instead of computed here, so that the exact comparison in
        // the next frame sees the same stored value.
        n.lastRotation = t.localRotation();
        n.lastAngles = a;
        n.knowsRotation = true;
    }

    glm::vec3 s = t.localScale();
    bool scaled = value(ScaleX, s.x);
    scaled = value(ScaleY, s.y) || scaled;
    if (scaled && s != t.localScale()) t.setLocalScale(s);

    float on = 0.0f;
    if (value(Active, on)) {
        Channel& c = channels_[static_cast<size_t>(n.slot[Active])];
        // A value of exactly 0.5 counts as inactive.
        const float state = on > 0.5f ? 1.0f : 0.0f;
        if (!c.written || c.lastValue != state) {
            c.written = true;
            c.lastValue = state;
            o->setActive(state > 0.0f);
        }
    }
}

void AnimationTargets::applyTint(Tint& t, const Pose& pose) {
    // Starting from the last written colour makes channels the pose does not touch compare as
    // equal, so only animated ones can trigger a write.
    glm::vec4 want = t.last;
    bool any = false, changed = !t.written;
    for (int k = 0; k < 4; ++k) {
        const int ch = t.slot[k];
        if (ch < 0 || !pose.touched(static_cast<size_t>(ch))) continue;
        any = true;
        want[k] = pose.slots[static_cast<size_t>(ch)].value;
        changed = changed || want[k] != t.last[k];
    }
    if (!any || !changed || t.broken) return;
    Component* renderer = t.renderer.tryGet();
    if (!renderer) return;
    // The channels no clip speaks for keep whatever code gave them.
    const std::string now = t.field->print(static_cast<const void*>(renderer));
    auto current = ColorText::read(now);
    // If the present text does not read as a colour, white stands in for the channels that are not
    // animated.
    glm::vec4 color = current.value_or(glm::vec4(1.0f));
    // Puts the animated channels over the renderer's present colour: while a clip moves only red,
    // an alpha set by code survives the write.
    for (int k = 0; k < 4; ++k)
        if (t.slot[k] >= 0 && pose.touched(static_cast<size_t>(t.slot[k]))) color[k] = want[k];
    BindContext ctx(renderer->object());
    const std::string text = ColorText::write(color, now);
    if (!t.field->parse(static_cast<void*>(renderer), text, ctx) || !ctx.errors.empty()) {
        t.broken = true;
        spdlog::error("\"{}\": the colour \"{}\" was refused; it is no longer animated", renderer->object().path(),
                      text);
        return;
    }
    t.written = true;
    // Remembered only after a successful write. Entries of channels without a curve are not the
    // renderer's real colour, so `last` serves for comparison alone.
    t.last = want;
}

void AnimationTargets::applyComponent(Channel& c, const Pose::Slot& slot) {
    Component* component = c.component.tryGet();
    if (!component || c.broken) return;
    std::string text;
    if (c.property == ClipProperty::Sprite) {
        // A slot without a word falls back to the rest sprite.
        const std::string& word = slot.word ? *slot.word : c.restWord;
        // Compares the names and not the pointers, so two clips that show the same sprite do not
        // cause another write.
        if (c.written && word == c.lastWord) return;
        c.lastWord = word;
        text = word;
    } else {
        if (c.written && slot.value == c.lastValue) return;
        c.lastValue = slot.value;
        text = codec::formatFloat(slot.value);
    }
    c.written = true;
    BindContext ctx(component->object());
    if (!c.field->parse(static_cast<void*>(component), text, ctx) || !ctx.errors.empty()) {
        c.broken = true;
        spdlog::error("\"{}\": {} \"{}\" was refused; it is no longer animated", component->object().path(),
                      c.field->name, text);
    }
}

void AnimationTargets::rewrite() {
    // Only `written` is reset. A channel or tint marked broken stays that way, so a refused value
    // is not tried and logged again at each state change.
    for (Channel& c : channels_) c.written = false;
    for (Tint& t : tints_) t.written = false;
}

}  // namespace zarn
