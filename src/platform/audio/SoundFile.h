#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace zarn {

/// An open sound file (Ogg Vorbis, WAV, or anything else the decoder reads) of one or two channels, read as
/// float frames in [-1, 1]. Used by the audio classes only; it closes the file when destroyed. Move-only.
class SoundFile {
public:
    SoundFile() = default;
    SoundFile(SoundFile&& other) noexcept;
    SoundFile& operator=(SoundFile&& other) noexcept;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    /// Opens `path`. On failure the file is closed and `error` says why, naming the file.
    static SoundFile open(const std::filesystem::path& path, std::string& error);

    bool isOpen() const { return file_ != nullptr; }
    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    std::int64_t frames() const { return info_.frames; }
    double seconds() const { return info_.samplerate > 0 ? double(info_.frames) / info_.samplerate : 0.0; }

    /// Reads up to `count` frames into `out` (channels() floats a frame); gives the number read, 0 at the end.
    std::int64_t read(float* out, std::int64_t count);
    /// Moves the read position to `frame` (0 .. frames()); false when the decoder refuses.
    bool seek(std::int64_t frame);

private:
    SNDFILE* file_ = nullptr;
    SF_INFO info_{};
};

/// Converts float samples in [-1, 1] to 16-bit ones; values beyond the range are clipped, not wrapped.
void toPcm16(const float* in, std::int16_t* out, std::size_t count);

}  // namespace zarn
