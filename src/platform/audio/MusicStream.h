#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zarn {

class AudioDevice;

/// A long piece of music played straight from its file (Ogg Vorbis or WAV, mono or stereo) through a few
/// short buffers, so that only a fraction of a second of it is ever decoded in memory.
///
/// update() refills the buffers and must be called every frame while the music plays; the stream starts
/// no thread. A loop jumps from the end back to the loop start (0 unless set) inside the same buffer, so
/// there is no gap at the seam. When update() comes too late and the buffers run dry, the music goes on
/// from where it was at the next update().
///
/// Units: volume is a linear gain, 0..1; pitch a speed factor (1 normal), kept within [1/16, 16]; times are
/// seconds into the file.
/// The stream is not positional and obeys the game's pause and the application's suspension.
///
/// Lifetime: the stream keeps its file open, one source of the device's pool and its buffers until it is
/// destroyed, and keeps the device alive. Move-only. A stream whose file could not be opened is empty: open()
/// logged why, naming the file, and it plays nothing. One of a silent device plays nothing either.
class MusicStream {
public:
    /// An empty stream; it plays nothing.
    MusicStream();
    MusicStream(MusicStream&& other) noexcept;
    MusicStream& operator=(MusicStream&& other) noexcept;
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    static MusicStream open(const AudioDevice& device, const std::filesystem::path& path);

    bool empty() const { return stream_ == nullptr; }
    /// Why opening failed; empty when it did not.
    const std::string& error() const { return error_; }
    /// Length of the file at pitch 1, in seconds; 0 when empty.
    float length() const;

    void setVolume(float gain);
    float volume() const;
    void setPitch(float pitch);
    float pitch() const;
    void setLoop(bool loop);
    bool loop() const;
    /// Where a loop goes back to, in seconds; a time outside the file is refused with an error and changes
    /// nothing. Takes effect at the next seam.
    void setLoopStart(float seconds);
    float loopStart() const;

    /// Starts `seconds` into the file (a looping stream wraps a time beyond the end; any other plays nothing).
    void play(float fromSeconds = 0.0f);
    void stop();
    /// Holds the music where it is, until resume().
    void pause();
    void resume();
    /// True from play() until the music ends or is stopped or paused by pause(); a device pause keeps it true.
    bool isPlaying() const;

    /// Refills the buffers that have been played; cheap when none have.
    void update();

private:
    struct Stream;

    std::unique_ptr<Stream> stream_;
    std::string error_;
};

}  // namespace zarn
