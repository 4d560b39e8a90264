#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "platform/audio/SoundClip.h"

namespace zarn {

class AudioCore;
class AudioDevice;

/// A sound source: it plays one clip at a time, with its own volume, pitch and loop, and fires one-shots
/// that overlap freely on top of it.
///
/// Units: volume is a linear gain, 0..1; pitch is a speed factor (1 normal, 2 an octave up and twice as
/// fast), kept within [1/16, 16]; times are seconds into the clip at pitch 1; positions are world units.
///
/// A voice is not positional by default: it is heard at the listener, whatever the listener's position. A
/// positional one sits at setPosition() and fades linearly from full volume within `nearDistance` of the
/// listener to silence at `farDistance`, and pans left or right.
///
/// One-shots (playOneShot) each take a source of their own from the device's pool for as long as they
/// sound, with the voice's volume times their own scale and the voice's pitch, place and pause rule; later
/// changes of the voice's volume, pitch or pause rule reach them too. stop() ends them with the voice's
/// own clip. When the pool runs dry the quietest one-shot, then the oldest, is cut to make room. A one-shot
/// of a destroyed voice plays on to its end.
///
/// Lifetime: a voice takes a source from the pool the first time it plays and keeps it until destroyed.
/// It keeps its clip alive, and the device. Move-only. A default-made voice, or one of a silent device,
/// does nothing.
class Voice {
public:
    Voice() = default;
    explicit Voice(const AudioDevice& device);
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// The clip play() starts; changing it stops the voice's own sound (not its one-shots).
    void setClip(SoundClip clip);
    const SoundClip& clip() const { return settings_.clip; }
    void setVolume(float gain);
    float volume() const { return settings_.volume; }
    void setPitch(float pitch);
    float pitch() const { return settings_.pitch; }
    void setLoop(bool loop);
    bool loop() const { return settings_.loop; }
    /// A voice that ignores the game's pause (AudioDevice::setPaused) goes on during it; the application's
    /// suspension holds it all the same.
    void setIgnoresPause(bool ignores);
    bool ignoresPause() const { return settings_.ignoresPause; }

    void setPositional(bool positional);
    bool positional() const { return settings_.positional; }
    void setPosition(glm::vec2 position);
    glm::vec2 position() const { return settings_.position; }
    /// Distances from the listener, in world units, between which a positional voice fades out.
    void setRange(float nearDistance, float farDistance);

    /// Starts the clip from its beginning, replacing whatever the voice's own sound was.
    void play() { playFrom(0.0f); }
    /// Starts the clip `seconds` in. A looping voice wraps a time beyond the end; any other plays nothing.
    void playFrom(float seconds);
    void stop();
    /// Holds the voice's own sound where it is, until resume().
    void pause();
    void resume();
    /// True while the voice's own clip plays, also while a device pause holds it; false once it ended,
    /// stopped or paused by pause(). One-shots do not count.
    bool isPlaying() const;

    /// Fires `clip` once at this voice's settings, its volume scaled by `volumeScale` (0..1).
    void playOneShot(const SoundClip& clip, float volumeScale = 1.0f);

private:
    /// What the voice plays and how; kept while the voice has no source yet.
    struct Settings {
        SoundClip clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool ignoresPause = false;
        bool positional = false;
        glm::vec2 position{0.0f, 0.0f};
        float nearDistance = 1.0f;
        float farDistance = 20.0f;
    };

    bool bound() const;
    bool ensureSource();
    void place(unsigned source) const;
    void stopOwn();
    void release();

    std::shared_ptr<AudioCore> core_;
    std::uint64_t id_ = 0;  ///< Marks this voice's one-shots.
    int slot_ = -1;
    bool pausedByVoice_ = false;
    Settings settings_;
};

}  // namespace zarn
