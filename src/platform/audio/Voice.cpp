/*
 * Drives one pooled AL source for the voice's own clip and borrows further ones for its one-shots.
 * Setters store the value in the settings first and then pass it to a source if there is one, so
 * they work before anything has played; playFrom() writes the stored values to the source when it
 * starts. Starting and halting go through the core, which also applies the device's pauses. The
 * voice reaches its one-shots by its id alone and keeps no list of them.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioCore.h"
#include "platform/audio/AudioDevice.h"

namespace zarn {

Voice::Voice(const AudioDevice& device) : core_(device.core_), id_(core_->newOwner()) {}

// The moved-from voice is left without a core or slot, so its destructor gives nothing back and
// the source has one owner.
Voice::Voice(Voice&& other) noexcept
    : core_(std::move(other.core_)),
      id_(std::exchange(other.id_, 0)),
      slot_(std::exchange(other.slot_, AudioCore::kNoSlot)),
      pausedByVoice_(std::exchange(other.pausedByVoice_, false)),
      settings_(std::move(other.settings_)) {}

Voice& Voice::operator=(Voice&& other) noexcept {
    if (this != &other) {
        // This must come before the members are replaced, because it returns the old slot to the
        // old core.
        release();
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
        slot_ = std::exchange(other.slot_, AudioCore::kNoSlot);
        pausedByVoice_ = std::exchange(other.pausedByVoice_, false);
        settings_ = std::move(other.settings_);
    }
    return *this;
}

Voice::~Voice() { release(); }

void Voice::release() {
    if (!core_) return;
    core_->disown(id_);
    if (slot_ != AudioCore::kNoSlot) core_->release(slot_);
    slot_ = AudioCore::kNoSlot;
}

// Each path to an AL call in this class passes through here first, so a voice without a core, or
// whose core cannot bind, skips AL altogether.
bool Voice::bound() const { return core_ && core_->bind(); }

bool Voice::ensureSource() {
    if (slot_ == AudioCore::kNoSlot) {
        slot_ = core_->acquire();
        if (slot_ == AudioCore::kNoSlot) return false;
        // The pause rule is handed over here because playFrom() does not write it, and a rule set
        // before the voice had a slot has reached only the settings.
        core_->setIgnoresPause(slot_, settings_.ignoresPause);
    }
    return true;
}

void Voice::place(unsigned source) const {
    if (settings_.positional) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, settings_.position.x, settings_.position.y, 0.0f);
        alSourcef(source, AL_REFERENCE_DISTANCE, settings_.nearDistance);
        alSourcef(source, AL_MAX_DISTANCE, settings_.farDistance);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        AudioCore::placeAtListener(source);
    }
}

void Voice::setClip(SoundClip clip) {
    stopOwn();
    settings_.clip = std::move(clip);
}

void Voice::setVolume(float gain) {
    settings_.volume = std::clamp(gain, 0.0f, 1.0f);
    if (!bound()) return;
    if (slot_ != AudioCore::kNoSlot) alSourcef(core_->source(slot_), AL_GAIN, settings_.volume);
    // One-shots are updated even when the voice has no slot of its own, since it may have fired
    // some without ever playing a clip.
    core_->updateOneShots(id_, settings_.volume, settings_.pitch, settings_.ignoresPause);
}

void Voice::setPitch(float pitch) {
    settings_.pitch = std::clamp(pitch, AudioCore::kMinPitch, AudioCore::kMaxPitch);
    if (!bound()) return;
    if (slot_ != AudioCore::kNoSlot) alSourcef(core_->source(slot_), AL_PITCH, settings_.pitch);
    core_->updateOneShots(id_, settings_.volume, settings_.pitch, settings_.ignoresPause);
}

void Voice::setLoop(bool loop) {
    settings_.loop = loop;
    if (bound() && slot_ != AudioCore::kNoSlot) alSourcei(core_->source(slot_), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::setIgnoresPause(bool ignores) {
    settings_.ignoresPause = ignores;
    if (!bound()) return;
    if (slot_ != AudioCore::kNoSlot) core_->setIgnoresPause(slot_, ignores);
    core_->updateOneShots(id_, settings_.volume, settings_.pitch, settings_.ignoresPause);
}

void Voice::setPositional(bool positional) {
    settings_.positional = positional;
    // Both directions need the full placement: switching off must also undo the position and
    // distances set earlier.
    if (bound() && slot_ != AudioCore::kNoSlot) place(core_->source(slot_));
}

void Voice::setPosition(glm::vec2 position) {
    settings_.position = position;
    // Skipped for a voice that is not positional, as its source sits at the listener and must stay
    // there; the stored position is used once positional is switched on.
    if (bound() && slot_ != AudioCore::kNoSlot && settings_.positional) {
        alSource3f(core_->source(slot_), AL_POSITION, position.x, position.y, 0.0f);
    }
}

void Voice::setRange(float nearDistance, float farDistance) {
    settings_.nearDistance = std::max(nearDistance, 0.0f);
    // Far is never below near: setRange(5, 2) gives 5 and 5.
    settings_.farDistance = std::max(farDistance, settings_.nearDistance);
    if (bound() && slot_ != AudioCore::kNoSlot && settings_.positional) place(core_->source(slot_));
}

void Voice::playFrom(float seconds) {
    if (!bound()) return;
    const SoundClip& clip = settings_.clip;
    float at = std::max(seconds, 0.0f);
    // An empty clip has length 0, so it enters this branch as well and never reaches the division
    // below with a zero length.
    if (at >= clip.length() || clip.streamed()) {
        // A streamed clip has no buffer to play here: an AudioSource streams it.
        if (!settings_.loop || clip.empty() || clip.streamed()) {
            stopOwn();
            return;
        }
        // Starting 5 seconds into a looping clip of 2 seconds begins at 1 second.
        at = std::fmod(at, clip.length());
    }
    if (!ensureSource()) return;
    pausedByVoice_ = false;
    const ALuint source = core_->source(slot_);
    // Rewinding leaves the source ready to start, which it does at once or when the pauses end.
    alSourceRewind(source);
    // AL refuses to change the buffer of a playing or paused source, so this has to follow the
    // rewind.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip.buffer()));
    alSourcei(source, AL_LOOPING, settings_.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, settings_.volume);
    alSourcef(source, AL_PITCH, settings_.pitch);
    place(source);
    // The offset counts frames in the attached buffer, so it is set after the buffer: 1.5 seconds
    // at 44100 Hz is frame 66150.
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(at * static_cast<float>(clip.sampleRate())));
    core_->start(slot_);
}

void Voice::stopOwn() {
    // Cleared even without a source, so that a later resume() cannot bring back a sound that was
    // stopped.
    pausedByVoice_ = false;
    if (!bound() || slot_ == AudioCore::kNoSlot) return;
    core_->halt(slot_);
    const ALuint source = core_->source(slot_);
    alSourceStop(source);
    // Detached, so that the clip's buffer can go when its last handle does.
    alSourcei(source, AL_BUFFER, 0);
}

void Voice::stop() {
    stopOwn();
    if (bound()) core_->stopOneShots(id_);
}

void Voice::pause() {
    // A sound that has ended is not marked as paused, so resume() will not start it over.
    if (!isPlaying()) return;
    core_->halt(slot_);
    alSourcePause(core_->source(slot_));
    pausedByVoice_ = true;
}

void Voice::resume() {
    // Only a hold made by pause() is lifted here; playFrom() and stopOwn() clear the mark, after
    // which this call does nothing.
    if (!pausedByVoice_ || !bound()) return;
    pausedByVoice_ = false;
    core_->start(slot_);
}

bool Voice::isPlaying() const {
    if (slot_ == AudioCore::kNoSlot || !bound() || !core_->running(slot_)) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(core_->source(slot_), AL_SOURCE_STATE, &state);
    // Compared with stopped rather than playing, because a source held by a device pause may be
    // rewound and waiting, or paused midway, and both count as playing.
    return state != AL_STOPPED;
}

void Voice::playOneShot(const SoundClip& clip, float volumeScale) {
    if (clip.empty() || clip.streamed() || !bound()) return;
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // At volume 0.5 and scale 0.5 the gain is 0.25. The scale is handed over separately as well,
    // because updateOneShots() later passes only the voice's volume.
    const float gain = settings_.volume * scale;
    // The handle goes along because the caller's clip may be destroyed while the sound still
    // plays.
    const AudioCore::Slot slot = core_->acquireOneShot(id_, scale, gain, clip.keepAlive());
    if (slot == AudioCore::kNoSlot) return;
    const ALuint source = core_->source(slot);
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip.buffer()));
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, settings_.pitch);
    // The place is fixed at this moment; setPosition() moves only the voice's own source.
    place(source);
    // Set before the start, so that the right pause rule holds from the first moment.
    core_->setIgnoresPause(slot, settings_.ignoresPause);
    core_->start(slot);
}

}  // namespace zarn
