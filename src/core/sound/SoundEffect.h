#pragma once

#include "core/sound/SoundNames.h"

namespace zarn {

/// A one-shot on the game manager's effects channel (GameManagerScript::PlaySoundEffect); nothing while there is
/// no game manager, as in a scene tested on its own.
void playSoundEffect(SoundNames name);
/// A one-shot on the game manager's hero channel (GameManagerScript::PlayVekkSound), likewise.
void playHeroSound(SoundNames name);

}  // namespace zarn
