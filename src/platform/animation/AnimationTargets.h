#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Pose.h"
#include "platform/scene/Handle.h"

namespace zarn {

class Object;
class Component;
struct FieldInfo;

/// What a player's clips move on its object and the children below it: one channel per property of each
/// piece (its x, its rotation, its sprite), found once when a clip is first bound, with the value the
/// property had then (its rest value, which fills in where blended clips do not all speak).
///
/// Binding a clip logs one error naming the object and the clip for whatever it cannot find there: a path
/// that finds no child, a sprite or colour curve on an object without a SpriteRenderer, a component field
/// that does not read as a number, a sprite name the renderer refuses, an event method that no component of
/// the object takes. The rest of the clip plays.
///
/// Transforms are written every frame they are animated. Sprites, colours, component fields and activity are
/// written when their animated value changes (and once when a clip or state starts, see rewrite()), so that
/// code may set them while the animation holds them still.
class AnimationTargets {
public:
    explicit AnimationTargets(Object& root);

    /// The channel of each curve of a clip, -1 where the curve found nothing; binds the clip on first use
    /// (and keeps it).
    const std::vector<int>& bind(const std::shared_ptr<const AnimationClip>& clip);
    size_t channels() const { return channels_.size(); }

    /// Adds a clip's values at `time` seconds into the clip, with a weight.
    void sample(const std::shared_ptr<const AnimationClip>& clip, float time, float weight, Pose& pose);
    /// Adds the values of a settled pose with a weight (fading out of a frozen pose).
    void add(const Pose& from, float weight, Pose& into) const;
    /// Completes a pose: a channel that gathered less than full weight takes the rest of it from its rest
    /// value; one that gathered more is averaged.
    void settle(Pose& pose) const;
    /// Lays a settled pose over `result` with a weight: what a later layer does to the layers below.
    void overlay(const Pose& layer, float weight, Pose& result) const;
    /// Gives every channel that nothing spoke for its rest value.
    void fillRest(Pose& pose) const;
    /// Writes every channel the pose speaks for.
    void apply(const Pose& pose);
    /// The next apply writes sprites, colours, fields and activity even where they did not change.
    void rewrite();

private:
    enum Slot { PosX, PosY, PosZ, RotZ, RotY, ScaleX, ScaleY, Active, SlotCount };
    struct Channel {
        ClipProperty property;
        int node = -1;             ///< Transform and activity channels.
        int tint = -1;             ///< Colour channels.
        Ref<Component> component;  ///< Sprite and field channels.
        const FieldInfo* field = nullptr;
        float rest = 0.0f;
        std::string restWord;
        bool written = false;
        float lastValue = 0.0f;
        std::string lastWord;
        bool broken = false;  ///< A write failed; logged once.
    };
    struct Node {
        Ref<Object> object;
        std::array<int, SlotCount> slot;
        bool knowsRotation = false;  ///< The rotation last written, and its angles, saving a decomposition.
        glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lastAngles{0.0f};
    };
    struct Tint {
        Ref<Component> renderer;
        const FieldInfo* field = nullptr;
        std::array<int, 4> slot{-1, -1, -1, -1};
        bool written = false;
        glm::vec4 last{0.0f};
        bool broken = false;
    };

    int channelFor(const ClipCurve& curve, Object& target, std::vector<std::string>& problems);
    int transformChannel(const ClipCurve& curve, Object& target);
    int tintChannel(const ClipCurve& curve, Object& target, std::vector<std::string>& problems);
    int componentChannel(const ClipCurve& curve, Object& target, std::vector<std::string>& problems);
    void accumulate(int channel, float value, const std::string* word, float weight, Pose& pose) const;
    void applyNode(Node& node, const Pose& pose);
    void applyTint(Tint& tint, const Pose& pose);
    void applyComponent(Channel& channel, const Pose::Slot& slot);
    bool stepped(const Channel& c) const { return isStepped(c.property); }

    Ref<Object> root_;
    std::deque<Channel> channels_;  ///< A deque: poses point at rest names, which must not move.
    std::vector<Node> nodes_;
    std::vector<Tint> tints_;
    std::map<std::pair<const Object*, std::string>, int> byKey_;  ///< (object, property) -> channel
    std::map<const Object*, int> nodeOf_;
    std::map<const Object*, int> tintOf_;
    struct Bound {
        std::shared_ptr<const AnimationClip> clip;  ///< Kept, so that its address names no other clip.
        std::vector<int> channels;
    };
    std::unordered_map<const AnimationClip*, Bound> bound_;
};

}  // namespace zarn
