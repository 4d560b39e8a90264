/*
 * Checks how a Voice plays clips: its own clip, which can be paused, looped or started from an
 * offset, and one-shots laid over it. Each test loads generated tones, sets up a voice on the
 * fixture's device_ and measures the mix that render() returns. Time moves on only through
 * render(), so the expected end times follow from the seconds rendered so far. Sources come from a
 * pool that all voices of a device share, and one test shrinks that pool to two to see which sound
 * gives way.
 */
#include "platform/audio/Voice.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundClip.h"

namespace zarn::testing {
namespace {

constexpr float kHeard = 0.05f;
constexpr float kSilent = 1e-4f;

using VoiceTest = AudioTest;

TEST_F(VoiceTest, PlaysItsClipIntoTheMixUntilTheEnd) {
    Voice voice(device_);
    voice.setClip(SoundClip::load(device_, writeTones("beep.wav", {{0.5, 440.0}})));
    voice.play();
    EXPECT_TRUE(voice.isPlaying());
    const Mix mix = render(1.0);
    EXPECT_GT(mix.slice(0.0, 0.5).rms(), kHeard);
    EXPECT_GT(mix.slice(0.0, 0.5).tone(440.0), 0.2f);
    EXPECT_LT(mix.slice(0.0, 0.5).tone(880.0), 0.01f);
    // The check starts 0.05 s after the clip's end, which leaves room for a small error in where
    // the sound stops.
    EXPECT_LT(mix.slice(0.55).rms(), kSilent);
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(VoiceTest, PitchChangesSpeedAndSoLength) {
    const SoundClip clip = SoundClip::load(device_, writeTones("beep.wav", {{0.5, 440.0}}));
    struct Case {
        float pitch;
        double seconds;
        double frequency;
    };
    // Pitch multiplies speed: at 2.0 the 0.5 s clip lasts 0.25 s and 440 Hz becomes 880 Hz, while
    // at 0.5 it lasts 1.0 s and sounds at 220 Hz.
    for (const Case c : {Case{1.0f, 0.5, 440.0}, Case{2.0f, 0.25, 880.0}, Case{0.5f, 1.0, 220.0}}) {
        SCOPED_TRACE(c.pitch);
        Voice voice(device_);
        voice.setClip(clip);
        voice.setPitch(c.pitch);
        voice.play();
        const Mix mix = render(1.5);
        EXPECT_NEAR(mix.soundingUntil(), c.seconds, 0.01);
        EXPECT_GT(mix.slice(0.0, c.seconds * 0.9).tone(c.frequency), 0.2f);
    }
}

TEST_F(VoiceTest, VolumeIsALinearGain) {
    const SoundClip clip = SoundClip::load(device_, writeTones("beep.wav", {{1.0, 440.0}}));
    Voice full(device_);
    full.setClip(clip);
    full.play();
    const float loud = render(0.5).rms();
    // The reference clip has another 0.5 s to play and would add to every measurement below if it
    // were not stopped.
    full.stop();
    ASSERT_GT(loud, kHeard);
    for (const float volume : {0.0f, 0.25f, 0.5f}) {
        SCOPED_TRACE(volume);
        Voice voice(device_);
        voice.setClip(clip);
        voice.setVolume(volume);
        voice.play();
        // The expected level is a share of the measured full loudness, not a fixed number. Each
        // voice leaves scope with half its clip unplayed, so the next round also relies on a
        // destroyed voice falling silent.
        EXPECT_NEAR(render(0.5).rms(), loud * volume, 0.01f);
    }
}

TEST_F(VoiceTest, StopSilencesTheClipAndItsOneShots) {
    const SoundClip clip = SoundClip::load(device_, writeTones("hum.wav", {{1.0, 440.0}}));
    Voice voice(device_);
    voice.setClip(clip);
    // Looping keeps the clip from ending by itself, and the one-shot lasts 1.0 s, longer than the
    // 0.4 s rendered, so the silence can only come from stop().
    voice.setLoop(true);
    voice.play();
    voice.playOneShot(clip);
    ASSERT_GT(render(0.2).rms(), kHeard);
    voice.stop();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_LT(render(0.2).rms(), kSilent);
}

TEST_F(VoiceTest, PlaysFromAnOffset) {
    const SoundClip clip = SoundClip::load(device_, writeTones("two.wav", {{0.5, 440.0}, {0.5, 880.0}}));
    Voice voice(device_);
    voice.setClip(clip);
    // The offset skips the whole 440 Hz half, which leaves 0.5 s of 880 Hz.
    voice.playFrom(0.5f);
    const Mix mix = render(1.0);
    EXPECT_NEAR(mix.soundingUntil(), 0.5, 0.01);
    EXPECT_GT(mix.slice(0.0, 0.45).tone(880.0), 0.2f);
    EXPECT_LT(mix.slice(0.0, 0.45).tone(440.0), 0.01f);

    // Past the end a looping voice wraps; any other plays nothing.
    voice.playFrom(1.6f);
    EXPECT_FALSE(voice.isPlaying());
    voice.setLoop(true);
    // In a 1.0 s clip 1.1 s wraps to 0.1 s, and the 0.3 s render ends at 0.4 s, still inside the
    // 440 Hz half.
    voice.playFrom(1.1f);
    EXPECT_GT(render(0.3).tone(440.0), 0.2f);
}

TEST_F(VoiceTest, PauseHoldsTheClipAndResumeGoesOnFromThere) {
    Voice voice(device_);
    voice.setClip(SoundClip::load(device_, writeTones("beep.wav", {{0.5, 440.0}})));
    voice.play();
    ASSERT_GT(render(0.2).rms(), kHeard);
    voice.pause();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_LT(render(0.3).rms(), kSilent);
    voice.resume();
    EXPECT_TRUE(voice.isPlaying());
    // The 0.2 s heard before the pause leave 0.3 s of the clip, and the time spent paused uses up
    // none of it.
    EXPECT_NEAR(render(0.5).soundingUntil(), 0.3, 0.01);
}

TEST_F(VoiceTest, OneShotsOverlapAndTheQuietestThenOldestIsStolenWhenThePoolIsDry) {
    // This device has only two sources, so a third sound must take one from another. It is opened
    // before the clips and the voice because they are created on it.
    device_ = AudioDevice::openLoopback(AudioDevice::kDefaultSampleRate, 2);
    // Each tone lasts 2.0 s and the four renders add up to 0.8 s, so a tone that disappears was
    // stolen and did not simply end.
    const SoundClip low = SoundClip::load(device_, writeTones("low.wav", {{2.0, 440.0}}));
    const SoundClip mid = SoundClip::load(device_, writeTones("mid.wav", {{2.0, 660.0}}));
    const SoundClip high = SoundClip::load(device_, writeTones("high.wav", {{2.0, 1000.0}}));
    Voice voice(device_);

    voice.playOneShot(low);
    voice.playOneShot(high, 0.5f);
    Mix mix = render(0.2);
    EXPECT_GT(mix.tone(440.0), 0.2f);
    EXPECT_GT(mix.tone(1000.0), 0.1f);

    voice.playOneShot(mid);  // takes the quieter high one's source
    mix = render(0.2);
    EXPECT_GT(mix.tone(440.0), 0.2f);
    EXPECT_GT(mix.tone(660.0), 0.2f);
    EXPECT_LT(mix.tone(1000.0), 0.01f);

    voice.playOneShot(high);  // both are as loud: the older low one goes
    mix = render(0.2);
    EXPECT_LT(mix.tone(440.0), 0.01f);
    EXPECT_GT(mix.tone(660.0), 0.2f);
    EXPECT_GT(mix.tone(1000.0), 0.2f);

    // A voice of its own takes a source from the one-shots too.
    Voice music(device_);
    music.setClip(low);
    music.play();
    EXPECT_TRUE(music.isPlaying());
    // Both sources were busy with the 660 Hz and 1000 Hz one-shots, so the 440 Hz tone shows that
    // play() took one of them.
    EXPECT_GT(render(0.2).tone(440.0), 0.2f);
}

TEST_F(VoiceTest, OneShotsFollowTheirVoicesVolumeAndPitch) {
    const SoundClip clip = SoundClip::load(device_, writeTones("hum.wav", {{2.0, 440.0}}));
    Voice voice(device_);
    voice.playOneShot(clip);
    const float loud = render(0.2).tone(440.0);
    voice.setVolume(0.5f);
    voice.setPitch(2.0f);
    // The one-shot is already sounding when its voice changes, and must move from 440 Hz to 880 Hz
    // at half the strength. Cutting off the first kGlide leaves only the settled sound to measure.
    const Mix mix = render(0.2).slice(kGlide);
    EXPECT_NEAR(mix.tone(880.0), loud * 0.5f, 0.02f);
    EXPECT_LT(mix.tone(440.0), 0.01f);
}

TEST_F(VoiceTest, PositionalVoicePansAndFadesWithDistanceFromTheListener) {
    const SoundClip clip = SoundClip::load(device_, writeTones("hum.wav", {{2.0, 440.0}}));
    device_.setListenerPosition({100.0f, 50.0f});
    Voice voice(device_);
    voice.setClip(clip);
    voice.setLoop(true);
    voice.setPositional(true);
    voice.setRange(1.0f, 10.0f);
    // Four units to the right of the listener and inside the range of 1 to 10, so the voice is
    // heard, but mostly in channel 1.
    voice.setPosition({104.0f, 50.0f});
    voice.play();
    Mix mix = render(0.2);
    EXPECT_GT(mix.rms(1), 2.0f * mix.rms(0));  // to the right

    voice.setPosition({90.0f, 50.0f});  // at the far distance, to the left
    // The distance is 100 - 90 = 10, the far end of the range, where nothing is left to hear.
    EXPECT_LT(render(0.2).slice(kGlide).rms(), kSilent);

    // The position stays at the far distance, but it no longer counts, so the sound is back and
    // equal in both channels.
    voice.setPositional(false);  // heard at the listener wherever it is
    mix = render(0.2);
    EXPECT_GT(mix.rms(), kHeard);
    EXPECT_NEAR(mix.rms(0), mix.rms(1), 0.01f);
}

}  // namespace
}  // namespace zarn::testing
