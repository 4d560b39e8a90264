#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/System.h"

namespace zarn {

class Assets;

/// The sound of the running game: the output device handed in from outside (a real one, a loopback for the
/// headless driver, or a silent one), the clips loaded by resource path, and the streams it keeps fed.
/// One exists while the game runs; reach it with Audio::current().
class Audio final : public System {
public:
    Audio(AudioDevice device, Assets& assets);
    ~Audio() override;

    static Audio& current();
    static bool exists();

    const AudioDevice& device() const { return device_; }
    /// The clip at a resource path ("Audio/Jump"), an .ogg or .wav file; an empty clip (logged) when none.
    SoundClip clip(const std::string& resourcePath);
    /// The streamed clip of a long track at a resource path (SoundClip::stream); an empty clip (logged) when none.
    SoundClip track(const std::string& resourcePath);
    /// A stream of a long file; it is fed every frame for as long as the caller keeps it.
    std::shared_ptr<MusicStream> music(const std::string& resourcePath);
    /// A stream of a streamed clip's file, fed in the same way; an empty stream for any other clip.
    std::shared_ptr<MusicStream> music(const SoundClip& track);

    /// The game's pause of everything but the sources that ignore it (AudioSource::ignorePause).
    void setPaused(bool paused) { device_.setPaused(paused); }
    void setVolume(float gain) { device_.setListenerVolume(gain); }

    void frameEnd(const Time&) override;

private:
    AudioDevice device_;
    Assets& assets_;
    std::vector<std::weak_ptr<MusicStream>> streams_;
};

/// A loaded clip as a shared asset, so that Assets can cache and free it.
struct SoundAsset {
    SoundClip clip;
    static std::shared_ptr<SoundAsset> load(Assets& assets, const std::string& resourcePath);
};

}  // namespace zarn
