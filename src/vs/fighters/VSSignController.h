#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarn {

class ParticleSystem;

/// The VS sign, "vsSign": it crashes in when the fighters have entered. In a boss fight it shows `bossSign`.
/// Its entrance clip raises Shake at the landing, which starts the fight music.
class VSSignController final : public Component {
public:
    static void describe(Schema<VSSignController>& s);

    SpriteRef bossSign;  ///< shown instead of the sign in a boss fight
    Ref<ParticleSystem> poof;

    /// Animation event of the landing: dust, the fight music, the camera shakes (0.05 s, 0.3, 0.1).
    void Shake();

private:
    void onStart() override;
};

}  // namespace zarn
