#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class ParticleSystem;

/// A popup's entrance: each time its panel is shown, a puff of stone dust (the particles of the child "ExitPoof")
/// and the strike of a stone table on the channel that plays while the game's sounds are paused. The puff is
/// stepped on real time, so it plays while the dialog holds the game's time still; hiding the panel stops the sound.
class PopUpEffects final : public Component {
public:
    static void describe(Schema<PopUpEffects>& s);

    float speed = 30.0f;             ///< Kept for content; nothing reads it.
    bool shaked = false;             ///< Kept for content; nothing reads it.
    Ref<ParticleSystem> poofEffect;  ///< The puff, found at "ExitPoof" when the panel is shown.

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

}  // namespace zarn
