/*
 * Runs a pool of OpenAL sources, handed out as slots either to a dedicated holder or to one-shot
 * sounds. Opening an output falls back to a silent core without a context when it fails, so
 * callers get a core either way. take() finds the slot for both kinds of use, release() empties it
 * for the next, and the source itself lives until the core is destroyed. Pausing and suspending
 * are kept as flags, and applyHold() brings a source's state in line with them.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/AudioCore.h"

#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>
#include <cstdarg>
#include <cstdlib>

#include <algorithm>
#include <string>

namespace zarn {

AudioContext::~AudioContext() {
    // A context must not be current when it is destroyed, and a device can only be closed once its
    // contexts are gone, which fixes the order of these steps.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioContext::bind() {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

AudioCore::AudioCore(Mode mode, int sampleRate, int maxSources)
    : mode_(mode), sampleRate_(sampleRate), maxSources_(std::max(1, maxSources)) {}

// The core has no context_, so bind() returns false and render() gives silence.
std::shared_ptr<AudioCore> AudioCore::openSilent(std::string_view reason) {
    spdlog::warn("Sound is off: {}", reason);
    return std::shared_ptr<AudioCore>(new AudioCore(Mode::Silent, 48000, 1));
}

namespace {
/// ALSA reports on standard error every device it fails to open while the audio library looks for one; the one
/// line that matters is ours (the warning that sound is off), so its own go to the log's debug level.
void quietAlsa(const char* file, int line, const char*, int, const char* format, ...) {
    // A message too long for the buffer is cut off, not written past its end.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    spdlog::debug("ALSA {}:{}: {}", file, line, text);
}
}  // namespace

std::shared_ptr<AudioCore> AudioCore::openDevice(std::string_view name, int maxSources) {
    // Must come before alcOpenDevice(), whose search for a device sets off the reports.
    snd_lib_error_set_handler(quietAlsa);
    // The audio library's own complaints are likewise left out unless someone asks for them.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // A string_view need not end in a null character, so the name is copied for the C call. An
    // empty name passes null, which asks for the default device.
    const std::string deviceName(name);
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        return openSilent(deviceName.empty() ? std::string("no audio output device could be opened")
                                             : "the audio output '" + deviceName + "' could not be opened");
    }
    spdlog::info("Sound plays through '{}'", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return withContext(Mode::Device, device, nullptr, maxSources);
}

std::shared_ptr<AudioCore> AudioCore::openLoopback(int sampleRate, int maxSources) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        return openSilent("the audio library offers no loopback output");
    }
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device || !alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        if (device) alcCloseDevice(device);
        return openSilent("the loopback output refuses stereo float frames at " + std::to_string(sampleRate) + " Hz");
    }
    // No head-related filtering: a test compares plain left and right levels.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return withContext(Mode::Loopback, device, attributes, maxSources);
}

// Takes over the device: it is closed here on failure, and by AudioContext once that exists.
std::shared_ptr<AudioCore> AudioCore::withContext(Mode mode, ALCdevice* device, const ALCint* attributes,
                                                  int maxSources) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return openSilent("the audio output refused to start mixing");
    }
    // The rate is read back because the device may mix at another one than was asked for.
    ALCint frequency = 48000;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    std::shared_ptr<AudioCore> core(new AudioCore(mode, frequency, maxSources));
    core->context_ = std::make_shared<AudioContext>(device, context);
    // Positional voices fade linearly from their near distance to silence at their far distance.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    // With room for the whole pool up front, adding slots in take() does not move those already
    // there.
    core->slots_.reserve(static_cast<std::size_t>(core->maxSources_));
    return core;
}

AudioCore::~AudioCore() {
    if (!context_) return;
    bind();
    // OpenAL refuses to delete a buffer that is still attached to a source, so each source lets go
    // of its buffer before the clips are freed below.
    for (SlotState& slot : slots_) {
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.source);
    }
    // The clips of the last one-shots may go now, while the context is still there for their buffers.
    slots_.clear();
}

// A relative position of zero puts the source on the listener wherever that moves, and a rolloff
// of 0 takes distance out of its loudness.
void AudioCore::placeAtListener(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
}

// Makes this core's context current, or returns false when the core is silent and has none.
bool AudioCore::bind() {
    if (!context_) return false;
    context_->bind();
    return true;
}

// `out` must hold two floats per frame, left and right: 256 frames fill 512 floats. Outside
// loopback mode it is filled with zeros.
void AudioCore::render(float* out, int frames) {
    if (frames <= 0) return;
    if (mode_ == Mode::Loopback && bind()) {
        alcRenderSamplesSOFT(context_->device(), out, frames);
    } else {
        std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    }
}

void AudioCore::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    applyHolds();
}

// Kept apart from paused_, so ending one does not clear the other.
void AudioCore::setSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    applyHolds();
}

void AudioCore::setListenerVolume(float gain) {
    // The clamped value is stored even when there is no context to apply it to.
    listenerVolume_ = std::clamp(gain, 0.0f, 1.0f);
    if (bind()) alListenerf(AL_GAIN, listenerVolume_);
}

void AudioCore::setListenerPosition(glm::vec2 position) {
    listenerPosition_ = position;
    if (bind()) alListener3f(AL_POSITION, position.x, position.y, 0.0f);
}

void AudioCore::applyHolds() {
    if (!bind()) return;
    for (SlotState& slot : slots_) {
        if (slot.use != Use::Free) applyHold(slot);
    }
}

void AudioCore::applyHold(SlotState& slot) {
    // A slot that was acquired but not started is left alone, so a change of hold cannot start a
    // source its holder is still setting up.
    if (!slot.running) return;
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    if (held(slot)) {
        if (state == AL_PLAYING) alSourcePause(slot.source);
    } else if (state == AL_PAUSED || state == AL_INITIAL) {
        // A stopped source ended by itself; only a held or not yet started one goes on.
        alSourcePlay(slot.source);
    }
}

void AudioCore::start(Slot slot) {
    SlotState& state = slots_[slot];
    // Set even when the slot is held, because applyHold() passes over slots without it.
    state.running = true;
    if (!held(state)) alSourcePlay(state.source);
}

void AudioCore::setIgnoresPause(Slot slot, bool ignores) {
    SlotState& state = slots_[slot];
    if (state.ignoresPause == ignores) return;
    state.ignoresPause = ignores;
    applyHold(state);
}

// A dedicated slot is neither reclaimed nor stolen by take(), so it stays taken until its holder
// calls release().
AudioCore::Slot AudioCore::acquire() {
    const Slot slot = take();
    if (slot != kNoSlot) slots_[slot].use = Use::Dedicated;
    return slot;
}

// Fills in what the pool needs later: owner and scale for updateOneShots(), gain and serial for
// steal(). The shared pointer keeps the clip alive while the slot plays it, even if everyone else
// has dropped it. The caller must check for kNoSlot.
AudioCore::Slot AudioCore::acquireOneShot(std::uint64_t owner, float scale, float gain,
                                          std::shared_ptr<const void> clip) {
    const Slot slot = take();
    if (slot == kNoSlot) return slot;
    SlotState& state = slots_[slot];
    state.use = Use::OneShot;
    state.owner = owner;
    state.scale = scale;
    state.gain = gain;
    state.serial = ++lastSerial_;
    state.clip = std::move(clip);
    return slot;
}

// The source is stopped first because OpenAL does not allow the buffer of a playing source to be
// changed. Only then does the reset drop the clip. The source's name is carried over, so the slot
// can be used again without creating a new one.
void AudioCore::release(Slot slot) {
    SlotState& state = slots_[slot];
    if (bind()) {
        alSourceStop(state.source);
        alSourcei(state.source, AL_BUFFER, 0);
    }
    const ALuint source = state.source;
    state = SlotState{};
    state.source = source;
}

// Tries the least harmful way first: a free slot, then a finished one-shot, then a new source, and
// last the cutting off of a one-shot still in use. The slot comes back marked Free, so the caller
// must set its use before anything else calls take().
AudioCore::Slot AudioCore::take() {
    for (Slot slot = 0; slot < static_cast<Slot>(slots_.size()); ++slot) {
        if (slots_[slot].use == Use::Free) return slot;
    }
    if (const Slot slot = reclaimFinished(); slot != kNoSlot) return slot;
    if (static_cast<int>(slots_.size()) < maxSources_) {
        // Clears any older error, so that the check below speaks for alGenSources() alone.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            slots_.emplace_back().source = source;
            return static_cast<Slot>(slots_.size() - 1);
        }
        // The library has fewer sources than asked for: the pool ends here.
        maxSources_ = static_cast<int>(slots_.size());
    }
    if (const Slot slot = steal(); slot != kNoSlot) return slot;
    // Warns once per core, since a busy scene could otherwise log this for each dropped sound.
    if (!warnedDry_) {
        warnedDry_ = true;
        spdlog::warn("All {} sound sources are held by voices and streams; further sounds are dropped", slots_.size());
    }
    return kNoSlot;
}

// Frees every finished one-shot in one pass, which also lets go of their clips, and returns the
// lowest of their slots. A paused one-shot is not finished and keeps its slot.
AudioCore::Slot AudioCore::reclaimFinished() {
    Slot found = kNoSlot;
    for (Slot slot = 0; slot < static_cast<Slot>(slots_.size()); ++slot) {
        if (slots_[slot].use != Use::OneShot) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(slots_[slot].source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            release(slot);
            if (found == kNoSlot) found = slot;
        }
    }
    return found;
}

AudioCore::Slot AudioCore::steal() {
    Slot victim = kNoSlot;
    for (Slot slot = 0; slot < static_cast<Slot>(slots_.size()); ++slot) {
        const SlotState& state = slots_[slot];
        if (state.use != Use::OneShot) continue;
        // The quietest goes, and among equals the oldest: of gains 0.5, 0.2 (serial 7) and 0.2
        // (serial 4), the last is taken.
        if (victim == kNoSlot || state.gain < slots_[victim].gain ||
            (state.gain == slots_[victim].gain && state.serial < slots_[victim].serial)) {
            victim = slot;
        }
    }
    if (victim != kNoSlot) release(victim);
    return victim;
}

void AudioCore::updateOneShots(std::uint64_t owner, float volume, float pitch, bool ignoresPause) {
    if (!bind()) return;
    for (SlotState& state : slots_) {
        if (state.use != Use::OneShot || state.owner != owner) continue;
        // Each sound keeps its own scale under the owner's volume: 0.8 with a scale of 0.5 gives
        // 0.4. The result is stored because steal() compares it.
        state.gain = volume * state.scale;
        alSourcef(state.source, AL_GAIN, state.gain);
        alSourcef(state.source, AL_PITCH, pitch);
        state.ignoresPause = ignoresPause;
        applyHold(state);
    }
}

void AudioCore::stopOneShots(std::uint64_t owner) {
    for (Slot slot = 0; slot < static_cast<Slot>(slots_.size()); ++slot) {
        if (slots_[slot].use == Use::OneShot && slots_[slot].owner == owner) release(slot);
    }
}

// Lets an owner go away while its sounds play out. With owner 0 they no longer match its id in
// updateOneShots() or stopOneShots(), and take() can still reclaim or steal them.
void AudioCore::disown(std::uint64_t owner) {
    for (SlotState& state : slots_) {
        if (state.use == Use::OneShot && state.owner == owner) state.owner = 0;
    }
}

}  // namespace zarn
