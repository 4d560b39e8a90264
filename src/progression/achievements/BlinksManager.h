#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The sparkles of an achievement row's medals, one object with a particle system per medal, in medal order.
class BlinksManager final : public Component {
public:
    static void describe(Schema<BlinksManager>& s);

    /// Plays the sparkle of medal `n`, counted from 1; any n outside 1..4, or beyond the list, does nothing.
    void Blink(int n);

    std::vector<Ref<Object>> blinks;
};

}  // namespace zarn
