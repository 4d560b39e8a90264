#pragma once

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace zarn::testing {

/// The mixer glides to a new gain or place over one render call (a game frame here) rather than click; a
/// test measures after it.
constexpr double kGlide = 0.02;

/// One stretch of a generated tone; frequency 0 is silence.
struct Tone {
    double seconds;
    double frequency;
};

enum class FileKind { Wav, Ogg };

/// Catches everything logged while it lives, in place of the default logger.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    int count(spdlog::level::level_enum level) const;
    /// Every message at `level`, one a line.
    std::string messages(spdlog::level::level_enum level) const;

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

/// Stereo interleaved frames of a rendered mix, and what a test measures in them.
struct Mix {
    std::vector<float> samples;
    int sampleRate = 48000;

    std::size_t frames() const { return samples.size() / 2; }
    /// The frames from `fromSeconds` to `toSeconds` (the end when negative).
    Mix slice(double fromSeconds, double toSeconds = -1.0) const;
    float rms() const;
    float rms(int channel) const;
    /// Amplitude of the sine at `frequency` in the mix of both channels (Goertzel).
    float tone(double frequency) const;
    /// Seconds from the start to the last frame louder than `floor`.
    double soundingUntil(float floor = 1e-3f) const;
    /// The longest run of frames, after the first sounding one, in which both channels stay below `floor`.
    std::size_t longestSilence(float floor = 1e-3f) const;
};

/// A loopback device and a folder of generated sound files, removed afterwards.
class AudioTest : public ::testing::Test {
protected:
    AudioTest();
    ~AudioTest() override;

    /// Writes tones of amplitude 0.5 into a file of the test's folder.
    std::filesystem::path writeTones(const std::string& name, const std::vector<Tone>& tones,
                                     FileKind kind = FileKind::Wav, int channels = 1, int sampleRate = 48000);
    std::filesystem::path writeBytes(const std::string& name, const std::string& bytes);

    /// Renders `seconds` of the mix in steps of one game frame (1/60 s), calling `eachFrame` after each.
    Mix render(double seconds, const std::function<void()>& eachFrame = {});

    std::filesystem::path folder_;
    AudioDevice device_ = AudioDevice::openLoopback();
};

}  // namespace zarn::testing
