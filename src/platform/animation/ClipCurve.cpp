#include "platform/animation/ClipCurve.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zarn {

std::optional<ClipProperty> clipPropertyNamed(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, ClipProperty>, 13> names{{
        {"x", ClipProperty::X},
        {"y", ClipProperty::Y},
        {"z", ClipProperty::Z},
        {"rotation", ClipProperty::Rotation},
        {"rotation.y", ClipProperty::RotationY},
        {"scale.x", ClipProperty::ScaleX},
        {"scale.y", ClipProperty::ScaleY},
        {"color.r", ClipProperty::ColorR},
        {"color.g", ClipProperty::ColorG},
        {"color.b", ClipProperty::ColorB},
        {"color.a", ClipProperty::ColorA},
        {"sprite", ClipProperty::Sprite},
        {"active", ClipProperty::Active},
    }};
    for (auto& [name, property] : names)
        if (name == word) return property;
    // "Type.field": a component type starts with a capital, which keeps it apart from the names above.
    auto dot = word.find('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < word.size() &&
        std::isupper(static_cast<unsigned char>(word[0])))
        return ClipProperty::Field;
    return std::nullopt;
}

bool isStepped(ClipProperty property) { return property == ClipProperty::Sprite || property == ClipProperty::Active; }

float ClipCurve::sample(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The segment whose start is the last key at or before `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (time - a.time) / span;
    if (stepped()) return a.value;
    if (a.ease != Ease::Cubic) return a.value + (b.value - a.value) * ease(a.ease, u);
    // Hermite segment from the two slopes.
    const float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outSlope + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * span * a.inSlope;
}

void ClipCurve::settleSlopes() {
    // A key's own slope: from its neighbours, flat at the ends so that a loop meets itself without a kink.
    auto slopeAt = [&](size_t i) {
        if (i == 0 || i + 1 >= keys.size()) return 0.0f;
        const float span = keys[i + 1].time - keys[i - 1].time;
        return span > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / span : 0.0f;
    };
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        ClipKey& k = keys[i];
        if (k.ease != Ease::Cubic || !k.autoSlopes) continue;
        k.outSlope = slopeAt(i);
        k.inSlope = slopeAt(i + 1);
    }
}

}  // namespace zarn
