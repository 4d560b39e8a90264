#pragma once

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

namespace zarn {

/// A clip field, written in content as the clip's resource path ("Audio/Sounds/Jump").
struct SoundRef {
    std::shared_ptr<SoundAsset> asset;
    SoundClip clip() const { return asset ? asset->clip : SoundClip(); }
    explicit operator bool() const { return asset != nullptr; }
};

template <>
struct Codec<SoundRef> {
    static bool parse(std::string_view text, SoundRef& out, LoadContext& ctx);
    static std::string print(const SoundRef& v);
};

/// A sound source on an object: one clip with its own volume, pitch and loop, and one-shots on top.
/// A positional source follows its object; the listener follows the main camera.
/// A streamed clip (SoundClip::stream) plays through a stream of its own, decoded a little ahead as it plays:
/// with the same volume, pitch, loop, marks, pause and stop, but at the listener and held by the game's pause.
class AudioSource : public Component {
public:
    SoundRef clip;
    float volume = 1.0f;  ///< Linear gain, 0 to 1.
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool ignorePause = false;  ///< Goes on while the game's sound is paused (menus over a paused run).
    bool positional = false;

    static void describe(Schema<AudioSource>& s);

    void play();
    /// Plays the clip from `seconds` in (a looping clip wraps a time past its end).
    void playFrom(float seconds);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    void playOneShot(const SoundClip& clip, float volumeScale = 1.0f);
    void setClip(SoundClip clip);
    void setVolume(float v);
    void setPitch(float p);

private:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    Voice& voice();
    void apply();

    std::unique_ptr<Voice> voice_;
    std::shared_ptr<MusicStream> stream_;  ///< The voice's clip, while it is a streamed one that has played.
};

}  // namespace zarn
