#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace zarn {

class AudioCore;

/// The sound output the game plays through, and its listener. It is made outside the game and handed in: the
/// game opens the real output, the playtest driver a loopback or a silent one, so both run the same code.
///
/// Three kinds:
/// - open(): the system's default output (or a named one). When none can be opened the device is silent.
/// - openLoopback(): mixes only when render() asks, so the driver stays deterministic and a test can hear
///   the mix.
/// - openSilent(): no output, when asked for silence.
/// A silent device logs exactly one warning when made; from then on every call on it, or on a clip, voice
/// or stream made from it, is a cheap no-op.
///
/// A copy is another handle to the same output. Clips, voices and streams share the output too, so it stays
/// open until the device and the last of them are gone; none of them has to die before another.
///
/// Two pauses, both of which hold sounds where they are and let them go on from there:
/// - setPaused(): the game's pause of the listener; voices set to ignore it (Voice::setIgnoresPause) play on.
/// - setSuspended(): the application's pause (minimised, or an advert in front); it holds everything.
///
/// Units: gains are linear, 0..1; positions are world units, x to the right and y up, as the camera sees them.
class AudioDevice {
public:
    static constexpr int kDefaultSampleRate = 48000;
    /// The most sources the library gives; voices, streams and one-shots share them.
    static constexpr int kDefaultMaxSources = 256;

    static AudioDevice open(std::string_view deviceName = {}, int maxSources = kDefaultMaxSources);
    static AudioDevice openLoopback(int sampleRate = kDefaultSampleRate, int maxSources = kDefaultMaxSources);
    static AudioDevice openSilent();

    bool isSilent() const;
    bool isLoopback() const;
    /// Frames a second of the mix.
    int sampleRate() const;

    /// Mixes the next `frames` frames of a loopback device: stereo, interleaved left and right floats. Each
    /// call goes on where the last one ended. Other devices give silence.
    std::vector<float> render(int frames);

    void setPaused(bool paused);
    bool isPaused() const;
    void setSuspended(bool suspended);
    bool isSuspended() const;

    /// Gain applied to the whole mix, 0..1.
    void setListenerVolume(float gain);
    float listenerVolume() const;
    /// Where the listener is; the game keeps it on the main camera. Only positional voices hear it.
    void setListenerPosition(glm::vec2 position);
    glm::vec2 listenerPosition() const;

private:
    friend class SoundClip;
    friend class Voice;
    friend class MusicStream;

    explicit AudioDevice(std::shared_ptr<AudioCore> core) : core_(std::move(core)) {}

    std::shared_ptr<AudioCore> core_;
};

}  // namespace zarn
