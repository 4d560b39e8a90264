#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

/// The shuffle sounds of the eggs, played on the eggs' own sound source: never the same one twice running.
class AudioController final : public Component {
public:
    static void describe(Schema<AudioController>& s);

    /// A clip chosen evenly among all but the one played last, which it becomes; with one clip, that clip. An
    /// empty list gives an empty clip.
    SoundClip getRandomSound();
    /// Plays `clip` (the one getRandomSound chose) on the eggs' sound source after `delay` seconds, and gives the
    /// time its shuffle move is to take: the clip's length, or 0.6 of it for the clip at index 1, whose tail rings
    /// on after the move.
    float playSound(const SoundClip& clip, float delay);
    /// The eggs' sound source is playing a shuffle sound.
    bool isPlaying() const;

    std::vector<SoundRef> audioClip;
    int currentClip = -1;

private:
    AudioSource& source();
    Routine playLater(SoundClip clip, float delay);
};

}  // namespace zarn
