#pragma once

#include "core/sound/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace zarn {

/// The clip of a bank entry, written as its resource path ("Audio/Clips/Jump"). Loading the bank only checks
/// that the clip exists: the manager decodes an effect whole and streams a track as it plays (see LoadSounds).
struct BankClip {
    std::string path;
    /// An effect's decoded clip, held so that the assets keep it for the scenes that play it as well.
    std::shared_ptr<SoundAsset> effect;
};

template <>
struct Codec<BankClip> {
    static bool parse(std::string_view text, BankClip& out, LoadContext& ctx);
    static std::string print(const BankClip& v) { return v.path; }
};

/// One entry of the sound bank "Audio/Sounds": the clip a name stands for, and whether the manager plays it on
/// the music channel or as an effect. The three fields are set in the bank; the manager only reads them when it
/// loads the bank.
class Sound final : public Component {
public:
    enum class SoundTypes { Music = 0, Effect = 1 };

    static void describe(Schema<Sound>& s);

    SoundTypes SoundType = SoundTypes::Music;
    SoundNames Name = SoundNames::VekkRoar;
    BankClip AudioClip;
};

template <>
inline const EnumNames<Sound::SoundTypes> enumNames<Sound::SoundTypes>{{"Music", Sound::SoundTypes::Music},
                                                                       {"Effect", Sound::SoundTypes::Effect}};

}  // namespace zarn
