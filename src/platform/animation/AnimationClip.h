#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipCurve.h"
#include "platform/scene/CallArgs.h"
#include "platform/scene/Codec.h"

namespace zarn {

class Assets;
class XmlFile;

/// A call that a clip makes at a moment of its playback: a method by name, with at most one argument, on the
/// components of the animated object.
struct ClipEvent {
    float time = 0.0f;  ///< Seconds into the clip.
    std::string method;
    CallArgs args;
};

/// A clip: curves that move the pieces of a rig over `length` seconds, and events on the way. An asset,
/// shared by every player that uses it; written by hand, at its resource path ("Animations/Zarn/Run.xml"):
///
///     <clip length="0.6" loop="true">
///         <curve path="body/thigh" property="rotation" ease="ease">0 -25; 0.3 25; 0.6 -25</curve>
///         <curve path="body" property="scale.y">0 1 out; 0.1 0.9 ease; 0.3 1.05 in; 0.6 1</curve>
///         <curve path="eye" property="sprite">0 Zarn/eyeOpen; 0.5 Zarn/eyeShut</curve>
///         <event time="0.15" call="AnimatorStepSound"/>
///         <event time="0.3" call="setIsAttack" int="1"/>
///     </clip>
///
/// A key is "time value [easing]", keys are parted by ";", and a curve's `ease` is the easing of keys that name
/// none (linear when absent); see Ease and ClipProperty for the words. `length` defaults to the last key or
/// event. An event takes one of `int`, `float` or `string` as its argument.
///
/// Loading refuses, with file and line: malformed XML or numbers, unknown elements, attributes, properties or
/// easings, keys out of time order or outside the clip, a "Type.field" that no registered component has, and
/// an event method that no registered component has. What depends on the animated object (a path that finds
/// no child, a missing SpriteRenderer, an event that no component of that object takes) is checked when a
/// player binds the clip to its object.
class AnimationClip {
public:
    std::string path;  ///< Resource path, as it was asked for.
    std::string name;  ///< The last part of the path: what Animation::play takes.
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  ///< In time order.

    /// The clip at a resource path; null (with a warning) when there is none. Throws ContentError when bad.
    static std::shared_ptr<AnimationClip> load(Assets& assets, std::string resourcePath);
    /// Reads a clip from an XML file's root; errors are noted in `file`.
    static std::shared_ptr<AnimationClip> read(XmlFile& file, std::string resourcePath);

    /// Seconds into the clip at a playback position counted in passes (0.5 is halfway through the first
    /// pass, 2.25 a quarter into the third). Without looping the clip holds its end.
    float localTime(double passes, bool looping) const;
    /// Adds the events met while playback went from `from` to `to` passes (from < t <= to, and t == from too
    /// when `includeFrom`), in order, across as many passes as were crossed.
    void eventsBetween(double from, double to, bool includeFrom, bool looping,
                       std::vector<const ClipEvent*>& out) const;
};

/// A clip field in content names the clip by resource path.
template <>
struct Codec<std::shared_ptr<const AnimationClip>> {
    static bool parse(std::string_view text, std::shared_ptr<const AnimationClip>& out, LoadContext& ctx);
    static std::string print(const std::shared_ptr<const AnimationClip>& clip) { return clip ? clip->path : ""; }
};

}  // namespace zarn
