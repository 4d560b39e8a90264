#include "runner/enemies/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace zarn {

namespace {

/// The decay of one step of a spring of angular frequency omega: a close polynomial fit of exp(-omega dt).
float decay(float omega, float dt) {
    const float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp::toward(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float e = decay(omega, dt);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never past the target: a spring that would cross it stops on it.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

glm::vec3 SmoothDamp::toward(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float e = decay(omega, dt);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    glm::vec3 out = target + (change + temp) * e;
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = glm::vec3(0.0f);
    }
    return out;
}

float SmoothDamp::moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace zarn
