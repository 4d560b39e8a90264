#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// The roar of a story picture: its children are the parts that roar and tremble (the hatchling, the stones and
/// cliffs about him), each with an ObjectShaker and usually a sprite renderer and an animator, both off until the
/// roar begins. Driven by the events of the roar clip.
class RoarController final : public Component {
public:
    static void describe(Schema<RoarController>& s);

    /// Seconds of game time from `unhide` to `shake`.
    static constexpr float shakeDelay = 0.5f;
    /// What every part receives with "Shake": seconds, radius, run-out per second.
    static constexpr float shakeSeconds = 5.0f;
    static constexpr float shakeAmount = 0.1f;
    static constexpr float shakeDecrease = 1.0f;

    /// Animation event: every part's renderer and animator are switched on; `shake` follows after shakeDelay.
    void unhide();
    /// Animation event: every part's animator stops where it is, and every part trembles.
    void shake();
    /// Animation event: every part trembles, and goes on moving as its animator says.
    void shake2();
    /// Animation event: every part's animator plays "FadeOut".
    void hide();

private:
    void sendShake();
};

}  // namespace zarn
