#include "runner/camera/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace zarn {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target: stop there with the rate that arrives there.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float smoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

}  // namespace zarn
