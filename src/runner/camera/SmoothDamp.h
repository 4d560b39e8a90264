#pragma once

namespace zarn {

/// One step of critically damped smoothing of `current` towards `target`: it eases in over about
/// `smoothTime` seconds without overshooting. `velocity` is the rate kept between calls (units per second);
/// `dt` is the step in seconds (0 leaves both unchanged).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

/// Moves `current` towards `target` by at most `maxDelta`, never past it.
float moveTowards(float current, float target, float maxDelta);

/// 3t² − 2t³ of t clamped to [0, 1], between `from` and `to`.
float smoothStep(float from, float to, float t);

}  // namespace zarn
