/*
 * Maps the time fraction of a curve segment to the fraction of the way its value has gone, and
 * finds the kind of easing for a content word. All kinds start at 0 and end at 1, so neighbouring
 * segments meet at their keys.
 */
#include "platform/animation/Ease.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zarn {

float ease(Ease kind, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (kind) {
        case Ease::Linear: return u;
        case Ease::In: return u * u;
        // The In curve turned round: halfway through the time it is at 0.75, where In is at 0.25.
        case Ease::Out: return 1.0f - (1.0f - u) * (1.0f - u);
        case Ease::InOut: return u * u * (3.0f - 2.0f * u);
        case Ease::Step: return u < 1.0f ? 0.0f : 1.0f;
        case Ease::Cubic: return u;
    }
    return u;
}

// Words must match exactly, including case.
std::optional<Ease> easeNamed(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 6> names{{{"linear", Ease::Linear},
                                                                             {"in", Ease::In},
                                                                             {"out", Ease::Out},
                                                                             {"ease", Ease::InOut},
                                                                             {"step", Ease::Step},
                                                                             {"cubic", Ease::Cubic}}};
    for (auto& [name, kind] : names)
        if (name == word) return kind;
    return std::nullopt;
}

}  // namespace zarn
