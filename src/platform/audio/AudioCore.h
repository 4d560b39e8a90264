#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace zarn {

/// The AL device and its context. The core and every decoded clip share it, so that a clip's buffer can
/// still be deleted when the clip outlives the core; the device closes when the last of them is gone.
class AudioContext {
public:
    AudioContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    AudioContext(const AudioContext&) = delete;
    AudioContext& operator=(const AudioContext&) = delete;
    ~AudioContext();

    /// Makes this context the current one.
    void bind();
    ALCdevice* device() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

/// The output behind an AudioDevice. Every voice and stream made from the device shares it, so its sources
/// live until the last of them is gone, whatever the order of destruction.
///
/// It owns the bounded pool of AL sources, handed out as slots: dedicated ones to voices and streams, for their
/// whole life, and short-lived ones to one-shots, which are taken back once they end, or stolen (the quietest,
/// then the oldest) when the pool runs dry. It also keeps the two pauses: the game's pause, which spares the
/// slots that ignore it, and the application's suspension, which holds everything.
///
/// Used by the audio classes only. All calls come from the frame thread.
class AudioCore {
public:
    enum class Mode { Silent, Device, Loopback };
    using Slot = int;
    static constexpr Slot kNoSlot = -1;
    /// The speed factors a voice or a stream accepts.
    static constexpr float kMinPitch = 1.0f / 16.0f;
    static constexpr float kMaxPitch = 16.0f;

    /// Puts `source` at the listener, wherever it goes: no fading with distance, no panning.
    static void placeAtListener(ALuint source);

    /// A real output; `name` empty means the system's default. Silent, with one warning, when none opens.
    static std::shared_ptr<AudioCore> openDevice(std::string_view name, int maxSources);
    /// An output that mixes only when asked, into stereo float frames. Silent, with one warning, when refused.
    static std::shared_ptr<AudioCore> openLoopback(int sampleRate, int maxSources);
    /// No output at all; logs one warning giving `reason`.
    static std::shared_ptr<AudioCore> openSilent(std::string_view reason);

    AudioCore(const AudioCore&) = delete;
    AudioCore& operator=(const AudioCore&) = delete;
    ~AudioCore();

    /// Makes this context the current one. False when silent: the caller then does nothing.
    bool bind();
    /// Null when silent.
    const std::shared_ptr<AudioContext>& context() const { return context_; }
    Mode mode() const { return mode_; }
    int sampleRate() const { return sampleRate_; }

    /// Mixes `frames` stereo frames into `out` (2 floats a frame); silence unless this is a loopback.
    void render(float* out, int frames);

    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }
    void setListenerVolume(float gain);
    float listenerVolume() const { return listenerVolume_; }
    void setListenerPosition(glm::vec2 position);
    glm::vec2 listenerPosition() const { return listenerPosition_; }

    /// A source for a voice or a stream to keep until it gives it back; kNoSlot when every source is dedicated.
    Slot acquire();
    /// A source for one one-shot of `owner`; `gain` decides which one-shot is stolen when the pool is dry.
    Slot acquireOneShot(std::uint64_t owner, float scale, float gain, std::shared_ptr<const void> clip);
    /// Stops the slot's source, detaches its buffers and returns it to the pool.
    void release(Slot slot);
    ALuint source(Slot slot) const { return slots_[slot].source; }

    /// The slot's owner wants it sounding: it plays now, or when the pauses holding it end.
    void start(Slot slot);
    /// The slot's owner no longer wants it sounding (it stopped or paused it itself).
    void halt(Slot slot) { slots_[slot].running = false; }
    bool running(Slot slot) const { return slots_[slot].running; }
    void setIgnoresPause(Slot slot, bool ignores);

    /// A fresh id for a voice, which marks the one-shots it fires.
    std::uint64_t newOwner() { return ++lastOwner_; }
    /// Sets gain (volume times each one-shot's own scale), pitch and pause rule of `owner`'s live one-shots.
    void updateOneShots(std::uint64_t owner, float volume, float pitch, bool ignoresPause);
    void stopOneShots(std::uint64_t owner);
    /// The owner is gone; its one-shots play on to their end.
    void disown(std::uint64_t owner);

private:
    enum class Use { Free, Dedicated, OneShot };
    struct SlotState {
        ALuint source = 0;
        Use use = Use::Free;
        bool running = false;
        bool ignoresPause = false;
        std::uint64_t owner = 0;
        float scale = 1.0f;
        float gain = 1.0f;
        std::uint64_t serial = 0;
        std::shared_ptr<const void> clip;  ///< Keeps a one-shot's buffer alive while it plays.
    };

    AudioCore(Mode mode, int sampleRate, int maxSources);
    static std::shared_ptr<AudioCore> withContext(Mode mode, ALCdevice* device, const ALCint* attributes,
                                                  int maxSources);
    bool held(const SlotState& slot) const { return suspended_ || (paused_ && !slot.ignoresPause); }
    void applyHold(SlotState& slot);
    void applyHolds();
    Slot take();
    Slot reclaimFinished();
    Slot steal();

    Mode mode_;
    int sampleRate_;
    int maxSources_;
    std::shared_ptr<AudioContext> context_;
    std::vector<SlotState> slots_;
    bool paused_ = false;
    bool suspended_ = false;
    float listenerVolume_ = 1.0f;
    glm::vec2 listenerPosition_{0.0f, 0.0f};
    std::uint64_t lastOwner_ = 0;
    std::uint64_t lastSerial_ = 0;
    bool warnedDry_ = false;
};

}  // namespace zarn
