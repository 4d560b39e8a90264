#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// A steady drift along +x, `speed` world units per second of game time, for trying a scene out without a hero.
class CameraMoveTest final : public Component {
public:
    static void describe(Schema<CameraMoveTest>& s) { s.field("speed", &CameraMoveTest::speed); }

    float speed = 3.0f;

private:
    void onLateFrame() override;
};

}  // namespace zarn
