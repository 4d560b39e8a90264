/*
 * Turns a sound file into a block of data that copies of a clip share through one pointer. Both
 * load() and stream() open the file first and stop there with the error kept if that fails. load()
 * then decodes everything into an AL buffer, while stream() stores just the path and the header's
 * figures. The data is attached to the clip as the last step, so a clip that failed stays empty
 * and its accessors answer with zeros.
 */
#include "platform/audio/SoundClip.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioCore.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"

namespace zarn {

struct SoundClip::Data {
    std::shared_ptr<AudioContext> context;  ///< Null when the device is silent.
    ALuint buffer = 0;
    float length = 0.0f;
    int channels = 0;
    int sampleRate = 0;
    std::filesystem::path file;  ///< Set only for a streamed clip.

    /// What the file's header says; a silent device has no context.
    Data(std::shared_ptr<AudioContext> audio, const SoundFile& header)
        : context(std::move(audio)),
          length(static_cast<float>(header.seconds())),
          channels(header.channels()),
          sampleRate(header.sampleRate()) {}
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data() {
        // A nonzero buffer exists only where load() found a context, so past this check the
        // context is not null. It is bound first because AL calls act on the current context.
        if (buffer == 0) return;
        context->bind();
        alDeleteBuffers(1, &buffer);
    }
};

namespace {

/// The file opened for a clip, or a closed one with the reason logged and kept in `error`.
SoundFile openLogged(const std::filesystem::path& path, std::string& error) {
    SoundFile file = SoundFile::open(path, error);
    if (!file.isOpen()) spdlog::error("{}", error);
    return file;
}

/// Decodes the whole file to 16-bit samples, converting in blocks so that no second full-length copy exists.
std::vector<std::int16_t> decode(SoundFile& file) {
    constexpr std::int64_t kBlock = 4096;
    const auto channels = static_cast<std::size_t>(file.channels());
    // Room for 4096 frames, which is 8192 floats for a stereo file; read() counts in frames, the
    // vectors in single samples.
    std::vector<float> block(kBlock * channels);
    std::vector<std::int16_t> pcm;
    pcm.reserve(static_cast<std::size_t>(file.frames()) * channels);
    while (const std::int64_t got = file.read(block.data(), kBlock)) {
        const std::size_t at = pcm.size();
        pcm.resize(at + static_cast<std::size_t>(got) * channels);
        toPcm16(block.data(), pcm.data() + at, static_cast<std::size_t>(got) * channels);
    }
    return pcm;
}

}  // namespace

SoundClip SoundClip::load(const AudioDevice& device, const std::filesystem::path& path) {
    SoundClip clip;
    SoundFile file = openLogged(path, clip.error_);
    if (!file.isOpen()) return clip;
    // Should a later step fail, this local pointer is the sole owner, so returning early also
    // deletes any AL buffer already made.
    auto data = std::make_shared<Data>(device.core_->context(), file);
    // A silent device needs only the length; it decodes nothing.
    if (data->context) {
        data->context->bind();
        const std::vector<std::int16_t> pcm = decode(file);
        if (pcm.empty()) {
            clip.error_ = fmt::format("cannot load sound '{}': its sound could not be decoded", path.string());
            spdlog::error("{}", clip.error_);
            return clip;
        }
        // Replaces the header's length with what was really decoded: 88200 samples in 2 channels
        // at 44100 Hz are 44100 frames, so 1 second.
        data->length = static_cast<float>(pcm.size() / data->channels) / data->sampleRate;
        // AL keeps an error until it is read, so an older one is cleared here; otherwise the check
        // below would blame this clip for it.
        alGetError();
        alGenBuffers(1, &data->buffer);
        // Two formats are enough, since SoundFile::open() turns away anything but one or two
        // channels.
        alBufferData(data->buffer, data->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), data->sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            clip.error_ =
                fmt::format("cannot load sound '{}': the mixer refused its {} samples", path.string(), pcm.size());
            spdlog::error("{}", clip.error_);
            return clip;
        }
    }
    clip.data_ = std::move(data);
    return clip;
}

SoundClip SoundClip::stream(const AudioDevice& device, const std::filesystem::path& path) {
    SoundClip clip;
    SoundFile file = openLogged(path, clip.error_);
    if (!file.isOpen()) return clip;
    auto data = std::make_shared<Data>(device.core_->context(), file);
    data->file = path;
    clip.data_ = std::move(data);
    return clip;
}

// The stored path is the mark of a streamed clip; load() leaves it empty.
bool SoundClip::streamed() const { return data_ && !data_->file.empty(); }

const std::filesystem::path& SoundClip::file() const {
    // The function returns a reference, so an empty clip needs a path that outlives the call.
    static const std::filesystem::path none;
    return data_ ? data_->file : none;
}

float SoundClip::length() const { return data_ ? data_->length : 0.0f; }
int SoundClip::channels() const { return data_ ? data_->channels : 0; }
int SoundClip::sampleRate() const { return data_ ? data_->sampleRate : 0; }
unsigned SoundClip::buffer() const { return data_ ? data_->buffer : 0; }
// Shares ownership of the data without revealing its type; while a holder keeps it, the AL buffer
// is not deleted even if the clips are gone.
std::shared_ptr<const void> SoundClip::keepAlive() const { return data_; }

}  // namespace zarn
