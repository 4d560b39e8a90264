/*
 * Plays generated tones through a device and judges the rendered mix by loudness, by the strength
 * of single frequencies and by when the sound ends. Giving each sound its own frequency lets a
 * test tell which of them is heard in a common mix. Time moves on only through render calls, so
 * pauses and remaining lengths can be checked to fractions of a second without waiting. Devices
 * without an output and handles that have gone away are covered too.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "AudioFixture.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/Voice.h"

namespace zarn::testing {
namespace {

// Bounds for rms: a full sine of amplitude 0.5 has about 0.35, so kHeard leaves ample room for a
// quieter mix.
constexpr float kHeard = 0.05f;
constexpr float kSilent = 1e-4f;

using AudioDeviceTest = AudioTest;

// The beep lasts 0.5 s and 0.2 s are played before the pause. The paused stretch is as long as the
// 0.3 s left, so a pause that merely muted the voice would leave nothing to hear after the resume.
TEST_F(AudioDeviceTest, PauseSilencesEverythingAndResumeGoesOnWhereItWas) {
    Voice effect(device_);
    effect.setClip(SoundClip::load(device_, writeTones("beep.wav", {{0.5, 440.0}})));
    MusicStream music = MusicStream::open(device_, writeTones("music.ogg", {{2.0, 660.0}}, FileKind::Ogg));
    effect.play();
    music.play();
    // Passed to each render call here, so that the stream is updated after every game frame, also
    // during the pause.
    const auto update = [&] { music.update(); };
    ASSERT_GT(render(0.2, update).rms(), kHeard);

    device_.setPaused(true);
    EXPECT_LT(render(0.3, update).rms(), kSilent);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_TRUE(music.isPlaying());

    device_.setPaused(false);
    const Mix mix = render(0.5, update);
    EXPECT_GT(mix.slice(0.0, 0.28).tone(440.0), 0.2f);  // the 0.3 s the effect had left
    EXPECT_LT(mix.slice(0.32).tone(440.0), 0.01f);
    EXPECT_GT(mix.tone(660.0), 0.2f);
}

// A voice counts as playing from play() on, even while the pause keeps it silent. Had it run on
// during the 0.3 s, it would end at 0.2 s after the resume instead of 0.5 s.
TEST_F(AudioDeviceTest, VoiceStartedDuringThePauseWaitsForTheResume) {
    Voice effect(device_);
    effect.setClip(SoundClip::load(device_, writeTones("beep.wav", {{0.5, 440.0}})));
    device_.setPaused(true);
    effect.play();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_LT(render(0.3).rms(), kSilent);
    device_.setPaused(false);
    EXPECT_NEAR(render(1.0).soundingUntil(), 0.5, 0.01);
}

TEST_F(AudioDeviceTest, VoiceIgnoringThePausePlaysOnButNotThroughASuspension) {
    const SoundClip hum = SoundClip::load(device_, writeTones("hum.wav", {{2.0, 440.0}}));
    const SoundClip fanfare = SoundClip::load(device_, writeTones("fanfare.wav", {{2.0, 880.0}}));
    Voice effects(device_);
    Voice overPause(device_);
    overPause.setIgnoresPause(true);
    effects.playOneShot(hum);

    device_.setPaused(true);
    overPause.playOneShot(fanfare);
    Mix mix = render(0.2);
    EXPECT_LT(mix.tone(440.0), 0.01f);
    EXPECT_GT(mix.tone(880.0), 0.2f);

    // Suspension is switched on and off while the pause still stands, so the 880 Hz voice must
    // come back by itself and the 440 Hz one must wait for setPaused(false). Both sounds last 2 s,
    // longer than all the renders together.
    device_.setSuspended(true);
    EXPECT_LT(render(0.2).rms(), kSilent);
    device_.setSuspended(false);
    EXPECT_GT(render(0.2).tone(880.0), 0.2f);

    device_.setPaused(false);
    mix = render(0.2);
    EXPECT_GT(mix.tone(440.0), 0.2f);
    EXPECT_GT(mix.tone(880.0), 0.2f);
}

TEST_F(AudioDeviceTest, ListenerVolumeScalesTheWholeMix) {
    Voice voice(device_);
    voice.setClip(SoundClip::load(device_, writeTones("hum.wav", {{1.0, 440.0}})));
    voice.setLoop(true);
    voice.play();
    const float loud = render(0.2).rms();
    device_.setListenerVolume(0.5f);
    // The slice drops the first 0.02 s, in which the gain is still gliding down from its former
    // value.
    EXPECT_NEAR(render(0.2).slice(kGlide).rms(), loud * 0.5f, 0.01f);
    device_.setListenerVolume(0.0f);
    EXPECT_LT(render(0.2).slice(kGlide).rms(), kSilent);
}

TEST_F(AudioDeviceTest, WithoutAnOutputEverythingIsSilentAfterOneWarning) {
    const std::filesystem::path beep = writeTones("beep.wav", {{0.5, 440.0}});
    const std::filesystem::path tune = writeTones("tune.ogg", {{1.0, 440.0}}, FileKind::Ogg);
    const std::function<AudioDevice()> opens[] = {
        [] { return AudioDevice::open("No such output"); },
        [] { return AudioDevice::openSilent(); },
    };
    for (const auto& openDevice : opens) {
        // Must exist before the device is opened, or the warning would go to the ordinary logger.
        // A new capture each turn keeps the count at one per device.
        LogCapture log;
        AudioDevice device = openDevice();
        EXPECT_TRUE(device.isSilent());

        const SoundClip clip = SoundClip::load(device, beep);
        EXPECT_NEAR(clip.length(), 0.5f, 1e-3f);  // still known, for code that waits for a sound
        Voice voice(device);
        voice.setClip(clip);
        voice.setVolume(0.5f);
        voice.setPitch(2.0f);
        voice.play();
        voice.playOneShot(clip);
        MusicStream music = MusicStream::open(device, tune);
        music.setLoop(true);
        music.play();
        music.update();
        device.setPaused(true);
        device.setPaused(false);
        device.setListenerVolume(0.5f);
        // Asks for frames, and each has two samples: 4800 frames make 9600 floats.
        const std::vector<float> mix = device.render(4800);

        EXPECT_FALSE(voice.isPlaying());
        EXPECT_FALSE(music.isPlaying());
        EXPECT_EQ(mix.size(), 9600u);
        EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float s) { return s == 0.0f; }));
        EXPECT_EQ(log.count(spdlog::level::warn), 1) << log.messages(spdlog::level::warn);
        EXPECT_EQ(log.count(spdlog::level::err), 0) << log.messages(spdlog::level::err);
    }
}

// The block's end destroys the only named handle, and playback starts after that, so the voice and
// the stream have to keep working without it.
TEST_F(AudioDeviceTest, VoicesAndStreamsMayOutliveTheLastDeviceHandle) {
    Voice voice;
    MusicStream music;
    {
        AudioDevice other = AudioDevice::openLoopback();
        voice = Voice(other);
        voice.setClip(SoundClip::load(other, writeTones("beep.wav", {{0.5, 440.0}})));
        voice.setLoop(true);
        music = MusicStream::open(other, writeTones("tune.ogg", {{1.0, 440.0}}, FileKind::Ogg));
    }
    voice.play();
    music.play();
    music.update();
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    // Their output is not this test's one, which stays silent.
    EXPECT_LT(render(0.2).rms(), kSilent);
    voice.stop();
    EXPECT_FALSE(voice.isPlaying());
}

}  // namespace
}  // namespace zarn::testing
