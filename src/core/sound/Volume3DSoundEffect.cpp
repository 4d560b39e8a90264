/*
 * Copies the manager's effects volume into the AudioSource on the same object, when enabled and on
 * each later call of UpdateSoundVolume.
 */
#include "core/sound/Volume3DSoundEffect.h"

#include <stdexcept>

#include "core/state/GameManagerScript.h"
#include "platform/audio/AudioSource.h"

namespace zarn {

void Volume3DSoundEffect::describe(Schema<Volume3DSoundEffect>& s) {
    s.method("UpdateSoundVolume", &Volume3DSoundEffect::UpdateSoundVolume);
}

void Volume3DSoundEffect::UpdateSoundVolume() {
    AudioSource* source = object().get<AudioSource>();
    // Checked before the manager, so a missing source is noticed even in a scene that has none.
    if (!source) throw std::runtime_error("Volume3DSoundEffect needs an AudioSource on its object");
    if (GameManagerScript* manager = GameManagerScript::Instance()) source->setVolume(manager->settings.EffectsVolume);
}

void Volume3DSoundEffect::onEnable() { UpdateSoundVolume(); }

}  // namespace zarn
