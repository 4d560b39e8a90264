#pragma once

#include "core/sound/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace zarn {

/// One entry of the sound bank "Audio/Sounds": the clip a name stands for, and whether the manager plays it on
/// the music channel or as an effect. The three fields are set in the bank; the manager only reads them when it
/// loads the bank.
class Sound final : public Component {
public:
    enum class SoundTypes { Music = 0, Effect = 1 };

    static void describe(Schema<Sound>& s);

    SoundTypes SoundType = SoundTypes::Music;
    SoundNames Name = SoundNames::VekkRoar;
    SoundRef AudioClip;
};

template <>
inline const EnumNames<Sound::SoundTypes> enumNames<Sound::SoundTypes>{{"Music", Sound::SoundTypes::Music},
                                                                       {"Effect", Sound::SoundTypes::Effect}};

}  // namespace zarn
