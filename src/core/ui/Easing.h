#pragma once

#include <glm/glm.hpp>

namespace zarn {

/// One step of critically damped smoothing of `current` towards `target`: it comes near the target in about
/// `smoothTime` seconds without overshooting it. `velocity` is the rate kept between calls (units a second); `dt` is
/// the step in seconds, and 0 changes nothing. For run factors, camera moves, scrolling lists and the like.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt);

/// `current` moved towards `target` by at most `maxDelta`, never past it.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

/// 3t² − 2t³ of t clamped to [0, 1], between `from` and `to`.
float smoothStep(float from, float to, float t);

}  // namespace zarn
