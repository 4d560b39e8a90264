#pragma once

#include <glm/glm.hpp>

namespace zarn {

/// The critically damped approach the enemies use to ease a run factor or a position toward a target: it comes
/// near the target in about `smoothTime` seconds without overshooting it, keeping its rate in `velocity` from one
/// call to the next. `dt` is the seconds since the last call; a zero `dt` changes nothing.
struct SmoothDamp {
    static float toward(float current, float target, float& velocity, float smoothTime, float dt);
    static glm::vec3 toward(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt);
    /// `current` moved toward `target` by at most `maxDelta` (never past it).
    static float moveTowards(float current, float target, float maxDelta);
};

}  // namespace zarn
