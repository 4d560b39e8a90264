#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../state/CoreFixture.h"
#include "core/sound/Sound.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"

namespace zarn::test {

/// The core's world with a loopback sound device, so that a test hears the manager's channels. A test writes its
/// clips (sine tones) and its bank "Audio/Sounds" before it starts the manager, since the world indexes its files
/// when it is made.
class SoundFixture : public CoreFixture {
protected:
    static constexpr int rate = 48000;

    void SetUp() override {
        CoreFixture::SetUp();
        registerAudioComponents();
    }
    void TearDown() override {
        CoreFixture::TearDown();
        audio_.reset();
    }

    /// Makes the world and its sound service, then the manager from its template.
    GameManagerScript& startWithSound() {
        audio_ = std::make_unique<Audio>(device_, world().assets());
        world().addSystem(*audio_);
        return startManager();
    }

    /// A mono 16-bit WAV at Audio/Clips/<name> of a sine at `frequency` Hz, amplitude 0.5.
    void writeTone(const std::string& name, double frequency, double seconds) {
        const auto frames = static_cast<std::uint32_t>(seconds * rate);
        std::string data(frames * 2, '\0');
        for (std::uint32_t i = 0; i < frames; ++i) {
            const auto v = static_cast<std::int16_t>(16383 * std::sin(2 * std::numbers::pi * frequency * i / rate));
            data[2 * i] = static_cast<char>(v & 0xff);
            data[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
        }
        auto le = [](std::uint32_t v, int bytes) {
            std::string s;
            for (int b = 0; b < bytes; ++b) s += static_cast<char>((v >> (8 * b)) & 0xff);
            return s;
        };
        const std::string header = "RIFF" + le(36 + frames * 2, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
                                   le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(frames * 2, 4);
        write("Audio/Clips/" + name + ".wav", header + data);
    }

    /// Writes the bank: one entry per (type, name), each with the clip of its name.
    void writeBank(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string xml = "<object name=\"Sounds\">\n";
        for (const auto& [type, name] : entries)
            xml += "<object name=\"" + name + "\"><Sound SoundType=\"" + type + "\" Name=\"" + name +
                   "\" AudioClip=\"Audio/Clips/" + name + "\"/></object>\n";
        write("Audio/Sounds.xml", xml + "</object>");
    }

    /// The manager with the bank loaded, as the loader scene leaves it.
    GameManagerScript& loadedManager() {
        GameManagerScript& manager = startWithSound();
        manager.LoadSounds();
        return manager;
    }

    /// Runs `seconds` of frames and gives the mix they made, stereo interleaved.
    std::vector<float> listen(double seconds) {
        std::vector<float> mix;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            world().frame(1.0f / 60);
            std::vector<float> part = device_.render(rate / 60);
            mix.insert(mix.end(), part.begin(), part.end());
        }
        return mix;
    }

    /// Amplitude of the sine at `frequency` in a mix (both channels together), after the first `skip` seconds,
    /// which leave the mixer's glide out.
    static float tone(const std::vector<float>& mix, double frequency, double skip = 0.05) {
        const std::size_t first = static_cast<std::size_t>(skip * rate);
        const std::size_t frames = mix.size() / 2;
        if (frames <= first) return 0;
        const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
        double s1 = 0, s2 = 0;
        for (std::size_t i = first; i < frames; ++i) {
            const double s = (mix[2 * i] + mix[2 * i + 1]) / 2 + coefficient * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        return static_cast<float>(2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(frames - first));
    }

    AudioDevice device_ = AudioDevice::openLoopback(rate);
    std::unique_ptr<Audio> audio_;
};

}  // namespace zarn::test
