/*
 * Plays a sound file through a small rotating set of AL buffers: play() seeks, fills them and
 * queues them on a source from the pool, and update() takes back the played ones, decodes the next
 * stretch into them and queues them again. Whether the music is meant to sound is the slot's
 * running flag in AudioCore, which is separate from the device's pauses. The stream's ended flag
 * says that no more data follows, and together with the AL source state it tells a finished piece
 * from a queue that ran dry.
 */
#include "platform/audio/MusicStream.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/AudioCore.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"

namespace zarn {

namespace {

// Four buffers of 8192 frames hold about 0.7 s at 48 kHz: far more than one frame of the game, so a refill
// once a frame keeps the queue full even through a slow frame.
constexpr std::size_t kBuffers = 4;
constexpr std::int64_t kBufferFrames = 8192;

}  // namespace

struct MusicStream::Stream {
    std::shared_ptr<AudioCore> core;
    std::string path;
    SoundFile file;  ///< Open only when the device makes sound.
    std::int64_t frames = 0;
    int sampleRate = 0;
    std::array<ALuint, kBuffers> buffers{};
    // Taken at the first play() that needs it and kept through stop(), so a replay needs no new
    // source; the destructor gives it back.
    AudioCore::Slot slot = AudioCore::kNoSlot;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::int64_t loopStart = 0;
    bool ended = false;  ///< Everything up to the end of the file is queued; nothing follows.
    // Set by pause() only, so that resume() cannot start music that was stopped or never played.
    bool pausedByStream = false;
    std::vector<float> block;
    std::vector<std::int16_t> pcm;

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        if (!core->bind()) return;
        // The slot goes first: release() detaches the buffers, and AL refuses to delete a buffer
        // still attached to a source.
        if (slot != AudioCore::kNoSlot) core->release(slot);
        if (buffers[0] != 0) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    }

    bool sounding() { return core->bind() && slot != AudioCore::kNoSlot; }
    ALuint source() const { return core->source(slot); }

    /// Decodes the next buffer's worth, going on from the loop start at the end of the file; 0 frames when
    /// the music has ended.
    std::int64_t fill(ALuint buffer) {
        const auto channels = static_cast<std::size_t>(file.channels());
        // Sized for a full buffer in samples, not frames: 8192 stereo frames are 16384 floats.
        block.resize(static_cast<std::size_t>(kBufferFrames) * channels);
        std::int64_t filled = 0;
        bool justWrapped = false;
        // One buffer may take several reads. With 3000 frames left in a looping file, the first
        // read gives 3000, the next gives 0 and causes the seek, and the remaining 5192 come from
        // the loop start. A loop shorter than a buffer wraps several times, since each successful
        // read clears justWrapped.
        while (filled < kBufferFrames) {
            const std::int64_t got =
                file.read(block.data() + static_cast<std::size_t>(filled) * channels, kBufferFrames - filled);
            filled += got;
            if (got > 0) {
                justWrapped = false;
                continue;
            }
            // A wrap that yields nothing would spin for ever.
            if (!loop || justWrapped || !file.seek(loopStart)) {
                ended = true;
                break;
            }
            justWrapped = true;
        }
        // A partly filled last buffer is still uploaded, with its real length; ended may already
        // be true then.
        if (filled == 0) return 0;
        const std::size_t samples = static_cast<std::size_t>(filled) * channels;
        pcm.resize(samples);
        toPcm16(block.data(), pcm.data(), samples);
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(samples * sizeof(std::int16_t)), sampleRate);
        return filled;
    }
};

// These are defaulted here, where Stream is complete, because unique_ptr needs the full type to
// delete it.
MusicStream::MusicStream() = default;
MusicStream::MusicStream(MusicStream&& other) noexcept = default;
MusicStream& MusicStream::operator=(MusicStream&& other) noexcept = default;
MusicStream::~MusicStream() = default;

MusicStream MusicStream::open(const AudioDevice& device, const std::filesystem::path& path) {
    MusicStream music;
    SoundFile file = SoundFile::open(path, music.error_);
    if (!file.isOpen()) {
        spdlog::error("{}", music.error_);
        return music;
    }
    auto stream = std::make_unique<Stream>();
    stream->core = device.core_;
    stream->path = path.string();
    stream->frames = file.frames();
    stream->sampleRate = file.sampleRate();
    // On a silent device the file is not kept and closes on return, but the frame count and rate
    // copied above still let length() and setLoopStart() work.
    if (stream->core->bind()) {
        stream->file = std::move(file);
        // Clears any earlier error, so that the check below sees only the result of alGenBuffers.
        alGetError();
        alGenBuffers(static_cast<ALsizei>(stream->buffers.size()), stream->buffers.data());
        if (alGetError() != AL_NO_ERROR) {
            // Zeroed names tell the destructor that there is nothing to delete.
            stream->buffers = {};
            music.error_ = fmt::format("cannot stream music '{}': the mixer has no buffers left", path.string());
            spdlog::error("{}", music.error_);
            return music;
        }
    }
    music.stream_ = std::move(stream);
    return music;
}

float MusicStream::length() const {
    // The division is done in double because a float holds whole numbers exactly only up to
    // 16777216, about 350 s of frames at 48 kHz.
    return stream_ ? static_cast<float>(static_cast<double>(stream_->frames) / stream_->sampleRate) : 0.0f;
}

void MusicStream::setVolume(float gain) {
    if (!stream_) return;
    stream_->volume = std::clamp(gain, 0.0f, 1.0f);
    // Without a slot the value is only stored, and play() applies it to the source.
    if (stream_->sounding()) alSourcef(stream_->source(), AL_GAIN, stream_->volume);
}

float MusicStream::volume() const { return stream_ ? stream_->volume : 1.0f; }

void MusicStream::setPitch(float pitch) {
    if (!stream_) return;
    stream_->pitch = std::clamp(pitch, AudioCore::kMinPitch, AudioCore::kMaxPitch);
    if (stream_->sounding()) alSourcef(stream_->source(), AL_PITCH, stream_->pitch);
}

float MusicStream::pitch() const { return stream_ ? stream_->pitch : 1.0f; }

void MusicStream::setLoop(bool loop) {
    if (!stream_) return;
    stream_->loop = loop;
    // The file stands at its end: the next refill wraps to the loop start.
    if (loop) stream_->ended = false;
}

bool MusicStream::loop() const { return stream_ && stream_->loop; }

void MusicStream::setLoopStart(float seconds) {
    if (!stream_) return;
    const auto frame = static_cast<std::int64_t>(static_cast<double>(seconds) * stream_->sampleRate);
    // The sign is tested on the seconds, since a tiny negative time truncates to frame 0 and would
    // pass as valid.
    if (seconds < 0.0f || frame >= stream_->frames) {
        spdlog::error("loop start {} s is outside the music '{}', which lasts {} s", seconds, stream_->path, length());
        return;
    }
    stream_->loopStart = frame;
}

float MusicStream::loopStart() const {
    return stream_ ? static_cast<float>(static_cast<double>(stream_->loopStart) / stream_->sampleRate) : 0.0f;
}

void MusicStream::play(float fromSeconds) {
    if (!stream_ || !stream_->core->bind()) return;
    Stream& s = *stream_;
    // Stopping first detaches the old queue, so the buffers can be filled again. It also means
    // that a call which returns early below leaves the music stopped.
    stop();
    auto frame = static_cast<std::int64_t>(static_cast<double>(std::max(fromSeconds, 0.0f)) * s.sampleRate);
    if (frame >= s.frames) {
        if (!s.loop) return;
        // Wraps within the looped part only. In a 10 s file at 48 kHz with the loop start at 2 s,
        // 13 s is frame 624000: 96000 + 528000 % 384000 = 240000, which is 5 s.
        frame = s.loopStart + (frame - s.loopStart) % (s.frames - s.loopStart);
    }
    if (s.slot == AudioCore::kNoSlot) {
        s.slot = s.core->acquire();
        if (s.slot == AudioCore::kNoSlot) return;
    }
    if (!s.file.seek(frame)) {
        spdlog::error("cannot play the music '{}' from {} s: the file cannot seek there", s.path, fromSeconds);
        return;
    }
    s.ended = false;
    const ALuint source = s.source();
    // Rewound, the source starts at once or when the pauses holding it end.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    // Looping is done by fill(); AL's own looping would repeat the queued buffers instead of
    // moving on through the file.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    AudioCore::placeAtListener(source);
    alSourcef(source, AL_GAIN, s.volume);
    alSourcef(source, AL_PITCH, s.pitch);
    for (ALuint buffer : s.buffers) {
        // A short file may need fewer than four buffers; the rest stay unqueued.
        if (s.fill(buffer) == 0) break;
        alSourceQueueBuffers(source, 1, &buffer);
    }
    s.core->start(s.slot);
}

void MusicStream::stop() {
    if (!stream_) return;
    stream_->pausedByStream = false;
    if (!stream_->sounding()) return;
    stream_->core->halt(stream_->slot);
    // The source must be stopped before its buffer is set to 0, as AL rejects that change on a
    // playing or paused source. Setting 0 drops the whole queue.
    alSourceStop(stream_->source());
    alSourcei(stream_->source(), AL_BUFFER, 0);
}

void MusicStream::pause() {
    if (!isPlaying()) return;
    // Clears the running flag, so isPlaying() turns false and update() leaves the held queue
    // alone.
    stream_->core->halt(stream_->slot);
    alSourcePause(stream_->source());
    stream_->pausedByStream = true;
}

void MusicStream::resume() {
    if (!stream_ || !stream_->pausedByStream || !stream_->sounding()) return;
    stream_->pausedByStream = false;
    stream_->core->start(stream_->slot);
}

bool MusicStream::isPlaying() const {
    if (!stream_ || !stream_->sounding() || !stream_->core->running(stream_->slot)) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(stream_->source(), AL_SOURCE_STATE, &state);
    // A stopped source that has not ended ran dry and goes on at the next update().
    return state != AL_STOPPED || !stream_->ended;
}

void MusicStream::update() {
    if (!stream_ || !stream_->sounding() || !stream_->core->running(stream_->slot)) return;
    Stream& s = *stream_;
    const ALuint source = s.source();
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // Once the file has ended, played buffers are taken off without being replaced, so the
        // queue shrinks to nothing.
        if (!s.ended && s.fill(buffer) > 0) alSourceQueueBuffers(source, 1, &buffer);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return;
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // Stopped with an empty queue means the end; stopped with buffers queued means the refill came
    // late.
    if (queued == 0) {
        s.core->halt(s.slot);  // the music has ended
        return;
    }
    // It ran dry; rewound, it starts again from the fresh buffers (or waits for the pauses to end).
    alSourceRewind(source);
    s.core->start(s.slot);
}

}  // namespace zarn
