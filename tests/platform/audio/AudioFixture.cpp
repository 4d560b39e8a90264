/*
 * Makes sound files with known content, renders the device in game-frame steps and measures the
 * result. A test writes tones, plays them, calls render and asks the returned Mix about loudness,
 * frequency or silence. Samples are interleaved stereo, so frame i lies at 2i and 2i + 1
 * throughout the measurements. LogCapture stands beside this and swaps the process-wide default
 * logger for a buffer.
 */
#include "AudioFixture.h"

#include <sndfile.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace zarn::testing {

// The former logger is saved before the new one takes its place. The ring keeps the last 256
// messages, so count and messages see no more than those.
LogCapture::LogCapture()
    : previous_(spdlog::default_logger()), sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
    auto logger = std::make_shared<spdlog::logger>("capture", sink_);
    // A new spdlog logger starts at info level and would drop debug and trace messages.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() { spdlog::set_default_logger(previous_); }

int LogCapture::count(spdlog::level::level_enum level) const {
    int n = 0;
    for (const auto& message : sink_->last_raw()) n += message.level == level ? 1 : 0;
    return n;
}

std::string LogCapture::messages(spdlog::level::level_enum level) const {
    std::string all;
    for (const auto& message : sink_->last_raw()) {
        if (message.level != level) continue;
        // The payload is a view without a closing zero, so its size has to go along.
        all.append(message.payload.data(), message.payload.size());
        all += '\n';
    }
    return all;
}

// Times are cut down to whole frames and limited to the mix: at 48000 Hz, 0.02 s starts at frame
// 960, sample 1920. An empty or reversed range gives an empty Mix that keeps the sample rate. The
// start must not be negative.
Mix Mix::slice(double fromSeconds, double toSeconds) const {
    const auto from = std::min(frames(), static_cast<std::size_t>(fromSeconds * sampleRate));
    const auto to = toSeconds < 0 ? frames() : std::min(frames(), static_cast<std::size_t>(toSeconds * sampleRate));
    Mix part;
    part.sampleRate = sampleRate;
    if (to > from) part.samples.assign(samples.begin() + 2 * from, samples.begin() + 2 * to);
    return part;
}

// Averages the power of the channels, not their levels: 0.4 and 0 give sqrt(0.16 / 2) = 0.28.
float Mix::rms() const { return std::sqrt((rms(0) * rms(0) + rms(1) * rms(1)) / 2.0f); }

float Mix::rms(int channel) const {
    if (frames() == 0) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += 2) sum += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(frames())));
}

float Mix::tone(double frequency) const {
    const std::size_t n = frames();
    if (n == 0) return 0.0f;
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
    double previous = 0.0;
    double before = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = 0.5 * (samples[2 * i] + samples[2 * i + 1]);
        const double current = x + coefficient * previous - before;
        before = previous;
        previous = current;
    }
    // Squared magnitude from the last two filter states. A sine of amplitude A gives a magnitude
    // of A * n / 2, hence the factor 2 / n below: 2400 over 9600 frames reads 0.5. Rounding can
    // push the power just under zero, so it is clamped before the root.
    const double power = previous * previous + before * before - coefficient * previous * before;
    return static_cast<float>(2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(n));
}

double Mix::soundingUntil(float floor) const {
    // Counts down from one past the frame looked at, which keeps the unsigned index from wrapping
    // and makes the result the end of that frame.
    for (std::size_t i = frames(); i > 0; --i) {
        if (std::abs(samples[2 * i - 2]) > floor || std::abs(samples[2 * i - 1]) > floor) {
            return static_cast<double>(i) / sampleRate;
        }
    }
    return 0.0;
}

std::size_t Mix::longestSilence(float floor) const {
    std::size_t longest = 0;
    std::size_t run = 0;
    bool started = false;
    for (std::size_t i = 0; i < frames(); ++i) {
        const bool quiet = std::abs(samples[2 * i]) < floor && std::abs(samples[2 * i + 1]) < floor;
        started = started || !quiet;
        // Silence before the first sound is skipped, but silence after the last one counts as a
        // run.
        if (!started) continue;
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

AudioTest::AudioTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running side by side out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("zarn-audio-") + test->name() + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
}

AudioTest::~AudioTest() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path AudioTest::writeTones(const std::string& name, const std::vector<Tone>& tones, FileKind kind,
                                            int channels, int sampleRate) {
    std::vector<float> samples;
    for (const Tone& tone : tones) {
        const auto count = static_cast<std::size_t>(tone.seconds * sampleRate);
        for (std::size_t i = 0; i < count; ++i) {
            // Time restarts with each tone, so each begins at phase zero; frequency 0 makes the
            // sine 0 throughout.
            const double t = static_cast<double>(i) / sampleRate;
            const auto value = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * tone.frequency * t));
            for (int c = 0; c < channels; ++c) samples.push_back(value);
        }
    }
    const std::filesystem::path path = folder_ / name;
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = kind == FileKind::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (!file) return path;
    // In blocks: the Vorbis encoder crashes on one very long write.
    const auto frames = static_cast<sf_count_t>(samples.size()) / channels;
    for (sf_count_t at = 0; at < frames; at += 4096) {
        const sf_count_t count = std::min<sf_count_t>(4096, frames - at);
        // Counts frames, not samples, so the offset into the buffer is multiplied by the channels.
        EXPECT_EQ(sf_writef_float(file, samples.data() + at * channels, count), count);
    }
    sf_close(file);
    return path;
}

std::filesystem::path AudioTest::writeBytes(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// At 48000 Hz a step is 800 frames, so 0.2 s takes 12 steps; a remainder makes a shorter last one.
// The callback runs after its step is rendered, so what it changes is heard from the next step on.
Mix AudioTest::render(double seconds, const std::function<void()>& eachFrame) {
    Mix mix;
    mix.sampleRate = device_.sampleRate();
    const int perFrame = mix.sampleRate / 60;
    const auto total = static_cast<int>(seconds * mix.sampleRate);
    for (int done = 0; done < total; done += perFrame) {
        const std::vector<float> part = device_.render(std::min(perFrame, total - done));
        mix.samples.insert(mix.samples.end(), part.begin(), part.end());
        if (eachFrame) eachFrame();
    }
    return mix;
}

}  // namespace zarn::testing
