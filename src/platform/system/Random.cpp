#include "platform/system/Random.h"

#include <algorithm>

namespace zarn {

namespace {
constexpr std::uint32_t floatSteps = 1u << 24;  // a float's mantissa holds every step exactly
}

void Random::reseed(std::uint32_t seed) {
    engine_.seed(seed);
    seed_ = seed;
}

std::uint32_t Random::below(std::uint32_t bound) {
    // Rejection keeps every outcome equally likely: draws from the incomplete top slice are thrown away.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod bound
    for (;;) {
        const std::uint32_t draw = engine_();
        if (draw >= limit) return draw % bound;
    }
}

float Random::value() { return static_cast<float>(below(floatSteps + 1)) / static_cast<float>(floatSteps); }

float Random::range(float a, float b) {
    const float t = value();
    if (t >= 1.0f) return b;  // exactly b, whatever the rounding below would give
    // Rounding of (b - a) * t can step one float past an end: keep the result inside [a, b].
    return std::clamp(a + (b - a) * t, std::min(a, b), std::max(a, b));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + below(span));
}

}  // namespace zarn
