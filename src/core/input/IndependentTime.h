#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Publishes the real time a frame took, for what must move while the game is paused or slowed: fades, shakes,
/// camera easing, counters. Put one on an object of every scene whose code reads deltaTime.
class IndependentTime final : public Component {
public:
    static void describe(Schema<IndependentTime>&) {}

    /// Real seconds between the last two updates of any IndependentTime. One value for the whole game, kept
    /// across scene changes until a component of the new scene updates. The first update of a new component
    /// measures from 0, so it then holds the real time since start-up.
    static inline float deltaTime = 0.0f;

    /// Real seconds since start-up at this component's previous update; 0 before its first. Held as a double so
    /// that frame times stay exact in a game left running for days.
    double LastTime = 0.0;

private:
    void onFrame() override;
};

}  // namespace zarn
