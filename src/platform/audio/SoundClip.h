#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zarn {

class AudioDevice;

/// A short sound decoded whole into memory (an AL buffer): an effect, a jingle, a loop. Ogg Vorbis or WAV,
/// mono or stereo, at any sample rate; the mixer converts the rate. Only a mono clip pans with its place
/// (see Voice::setPositional). Long music is better streamed (MusicStream).
///
/// A streamed clip (stream()) is a long track that is never decoded whole: it knows its file, length and
/// format, and an AudioSource plays it through a MusicStream, a fraction of a second ahead of the mixer. A
/// Voice plays nothing of it, and neither does a one-shot.
///
/// A clip is a cheap shared handle: copies refer to the same decoded sound, and the buffer lives until the
/// last copy is gone and no voice or one-shot plays it any more. A clip may therefore die before the voices
/// that play it.
///
/// A file that is missing, unreadable or of more than two channels is an error: load() logs it, naming the
/// file, and gives an empty clip that plays nothing; error() keeps the message.
class SoundClip {
public:
    /// An empty clip; it plays nothing.
    SoundClip() = default;

    static SoundClip load(const AudioDevice& device, const std::filesystem::path& path);
    /// A streamed clip of the file: only its header is read. A file that cannot be opened is the same error
    /// as for load().
    static SoundClip stream(const AudioDevice& device, const std::filesystem::path& path);

    bool streamed() const;
    /// The file a streamed clip plays; empty for any other clip.
    const std::filesystem::path& file() const;

    bool empty() const { return data_ == nullptr; }
    /// Length at pitch 1, in seconds; 0 when empty.
    float length() const;
    int channels() const;
    /// Frames a second in the file.
    int sampleRate() const;
    /// Why loading failed; empty when it did not.
    const std::string& error() const { return error_; }

private:
    friend class Voice;
    struct Data;

    /// The AL buffer, 0 when empty or when the device is silent.
    unsigned buffer() const;
    std::shared_ptr<const void> keepAlive() const;

    std::shared_ptr<const Data> data_;
    std::string error_;
};

}  // namespace zarn
