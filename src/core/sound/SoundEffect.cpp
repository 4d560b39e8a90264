/*
 * Forwards each one-shot to the game manager's matching channel, fetching the instance on every
 * call because it may be null.
 */
#include "core/sound/SoundEffect.h"

#include "core/state/GameManagerScript.h"

namespace zarn {

void playSoundEffect(SoundNames name) {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->PlaySoundEffect(name);
}

void playHeroSound(SoundNames name) {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->PlayVekkSound(name);
}

}  // namespace zarn
