#pragma once

#include <optional>
#include <string_view>

namespace zarn {

/// How a curve moves from one key to the next. Content names them on a key ("0.3 25 ease"):
///   linear   constant speed
///   in       starts slow, arrives fast (a fall, the wind-up before a bite)
///   out      starts fast, settles (a landing, a bounce back)
///   ease     slow at both ends: the usual move between two poses
///   step     holds the key's value until the next key
///   cubic    a smooth spline through the keys; with two slopes ("cubic 40 -10", value units per second,
///            leaving this key and arriving at the next) it can overshoot, for follow-through
enum class Ease { Linear, In, Out, InOut, Step, Cubic };

/// The eased fraction of a segment for a fraction `u` of its time, both 0 to 1. Cubic segments are shaped by
/// their slopes instead (see ClipCurve) and give `u` here.
float ease(Ease kind, float u);

/// The kind a content word names, or none.
std::optional<Ease> easeNamed(std::string_view word);

}  // namespace zarn
