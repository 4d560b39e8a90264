#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class ParticleSystem;

namespace VSScene {

/// The end sign in "EndImgContainer" (its child "WinSign"): its clip "EndSignAnimation" raises Shake where
/// the sign lands.
class EndImgController final : public Component {
public:
    static void describe(Schema<EndImgController>& s);

    Ref<ParticleSystem> poof;

    /// Animation event of the landing: dust, the poof sound, the camera shakes (0.05 s, 0.3, 0.1).
    void Shake();
};

}  // namespace VSScene
}  // namespace zarn
