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
