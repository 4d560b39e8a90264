#include "core/sound/Sound.h"

namespace zarn {

void Sound::describe(Schema<Sound>& s) {
    s.field("SoundType", &Sound::SoundType).field("Name", &Sound::Name).field("AudioClip", &Sound::AudioClip);
}

}  // namespace zarn
