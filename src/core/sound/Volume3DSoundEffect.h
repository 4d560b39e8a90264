#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// Keeps the sound source on its own object (a positional one placed in a scene: a geyser, a waterfall) at the
/// player's effects volume. It takes the volume when enabled, and again whenever the manager pushes a changed
/// effects volume. Its object needs an AudioSource.
class Volume3DSoundEffect final : public Component {
public:
    static void describe(Schema<Volume3DSoundEffect>& s);

    /// The source takes GameManagerScript::Instance()->settings.EffectsVolume; nothing while there is no manager
    /// (the manager's first volume push reaches every enabled one).
    void UpdateSoundVolume();

private:
    void onEnable() override;
};

}  // namespace zarn
