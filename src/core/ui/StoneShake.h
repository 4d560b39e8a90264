#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A constant small tremble: every frame of running game time the object moves by a random step of up to 0.01
/// local units. The steps add up (nothing pulls it back); while the game is paused it stands still.
class StoneShake final : public Component {
public:
    static constexpr float stepRadius = 0.01f;

    static void describe(Schema<StoneShake>&) {}

private:
    void onFrame() override;
};

}  // namespace zarn
