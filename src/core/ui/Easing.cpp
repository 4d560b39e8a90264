#include "core/ui/Easing.h"

#include <algorithm>
#include <cmath>

namespace zarn {

namespace {

/// The decay of one step of a spring of angular frequency omega: a close fit of exp(-omega dt) that stays stable
/// for large steps.
float decay(float omega, float dt) {
    const float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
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

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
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

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 to = target - current;
    const float distance = glm::length(to);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + to / distance * maxDelta;
}

float smoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

}  // namespace zarn
