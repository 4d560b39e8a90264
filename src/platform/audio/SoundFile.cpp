/*
 * Wraps a libsndfile handle so that it has one owner and is closed once. open() checks the file
 * before handing it out, so an open SoundFile has one or two channels and a positive frame count
 * and rate, which callers divide by and size buffers with. A closed one has a null handle and
 * zeroed info, and reading or seeking in it does nothing.
 */
#include "platform/audio/SoundFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

namespace zarn {

SoundFile::SoundFile(SoundFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), info_(std::exchange(other.info_, {})) {}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept {
    if (this != &other) {
        // The handle already held is closed before it is overwritten, or it would leak; the check
        // above keeps a self-move from closing the file it should keep.
        if (file_) sf_close(file_);
        file_ = std::exchange(other.file_, nullptr);
        info_ = std::exchange(other.info_, {});
    }
    return *this;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

SoundFile SoundFile::open(const std::filesystem::path& path, std::string& error) {
    SoundFile sound;
    // With an error code the check reports a failure as false instead of throwing.
    std::error_code ec;
    // The decoder's own message for a missing file is "unknown format"; say what is really wrong.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = fmt::format("cannot load sound '{}': no such file", path.string());
        return sound;
    }
    sound.file_ = sf_open(path.c_str(), SFM_READ, &sound.info_);
    if (!sound.file_) {
        error = fmt::format("cannot load sound '{}': {}", path.string(), sf_strerror(nullptr));
        // Zeroed again because sf_open may have written to it, and a closed file should report no
        // channels or frames.
        sound.info_ = {};
        return sound;
    }
    if (sound.info_.channels != 1 && sound.info_.channels != 2) {
        error = fmt::format("cannot load sound '{}': it has {} channels, only mono and stereo are played",
                            path.string(), sound.info_.channels);
        // Returning a fresh object lets `sound` go out of scope, which closes the handle.
        return SoundFile{};
    }
    if (sound.info_.frames <= 0 || sound.info_.samplerate <= 0) {
        error = fmt::format("cannot load sound '{}': it holds no sound", path.string());
        return SoundFile{};
    }
    return sound;
}

std::int64_t SoundFile::read(float* out, std::int64_t count) {
    if (!file_ || count <= 0) return 0;
    return sf_readf_float(file_, out, count);
}

bool SoundFile::seek(std::int64_t frame) {
    // A frame equal to the count is allowed: it is the end, where the next read gives 0.
    return file_ && frame >= 0 && frame <= info_.frames && sf_seek(file_, frame, SEEK_SET) == frame;
}

void toPcm16(const float* in, std::int16_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // 1.0 becomes 32767 and -1.0 becomes -32767, so -32768 is not produced; 1.5 is clamped to
        // 1.0 first, since 49150 would not fit in 16 bits.
        out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace zarn
