/*
 * Checks that sound files load into clips with the right length, channels and rate, that bad files
 * give an empty clip with an error, and how long the sound behind a clip lives. A clip makes no
 * sound by itself, so the tests hand it to a Voice on the same device and measure what render()
 * returns.
 */
#include "platform/audio/SoundClip.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include "AudioFixture.h"
#include "platform/audio/Voice.h"

namespace zarn::testing {
namespace {

constexpr float kHeard = 0.05f;
constexpr float kSilent = 1e-4f;

using SoundClipTest = AudioTest;

TEST_F(SoundClipTest, DecodesWavAndOggOfOneOrTwoChannelsAtAnyRate) {
    struct Case {
        const char* name;
        FileKind kind;
        int channels;
        int sampleRate;
    };
    for (const Case c : {Case{"mono.wav", FileKind::Wav, 1, 48000}, Case{"stereo.wav", FileKind::Wav, 2, 22050},
                         Case{"mono.ogg", FileKind::Ogg, 1, 44100}, Case{"stereo.ogg", FileKind::Ogg, 2, 48000}}) {
        SCOPED_TRACE(c.name);
        const SoundClip clip =
            SoundClip::load(device_, writeTones(c.name, {{0.4, 440.0}}, c.kind, c.channels, c.sampleRate));
        ASSERT_FALSE(clip.empty()) << clip.error();
        EXPECT_EQ(clip.error(), "");
        EXPECT_NEAR(clip.length(), 0.4f, 1e-3f);
        EXPECT_EQ(clip.channels(), c.channels);
        EXPECT_EQ(clip.sampleRate(), c.sampleRate);
        Voice voice(device_);
        voice.setClip(clip);
        voice.play();
        // Tone and end time together show that the file's own rate is kept: samples at 22050 Hz
        // run at 44100 Hz would sound at 880 Hz and end after 0.2 s.
        const Mix mix = render(0.6);
        EXPECT_GT(mix.slice(0.0, 0.35).tone(440.0), 0.2f);
        EXPECT_NEAR(mix.soundingUntil(), 0.4, 0.01);
    }
}

TEST_F(SoundClipTest, AFileThatCannotBePlayedIsAnErrorNamingItAndAnEmptyClip) {
    // This file is written with libsndfile directly and is a proper WAV of 4800 frames, 0.1 s at
    // 48000 Hz, so the channel count is the only reason to refuse it.
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 3;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* three = sf_open((folder_ / "three.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(three, nullptr);
    const float frame[3] = {0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 4800; ++i) sf_writef_float(three, frame, 1);
    // Closing completes the header and writes out the data, so it has to come before load() reads
    // the file.
    sf_close(three);

    struct Case {
        std::filesystem::path path;
        const char* why;
    };
    // Each path is paired with a piece of text its error must contain. A folder is reported like a
    // missing file, and a WAV written without tones gets a message of its own, unlike one that
    // cannot be read.
    const Case cases[] = {
        {folder_ / "missing.ogg", "no such file"},
        {writeBytes("noise.ogg", "this is not a sound file at all"), "cannot load sound"},
        {writeBytes("nothing.wav", ""), "cannot load sound"},
        {writeTones("silence.wav", {}), "holds no sound"},
        {folder_ / "three.wav", "3 channels"},
        {folder_, "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        LogCapture log;
        const SoundClip clip = SoundClip::load(device_, c.path);
        EXPECT_TRUE(clip.empty());
        EXPECT_EQ(clip.length(), 0.0f);
        EXPECT_NE(clip.error().find(c.path.string()), std::string::npos) << clip.error();
        EXPECT_NE(clip.error().find(c.why), std::string::npos) << clip.error();
        // The log must hold the clip's own error text and nothing else, so a failure is logged
        // exactly once.
        EXPECT_EQ(log.messages(spdlog::level::err), clip.error() + "\n");

        Voice voice(device_);
        voice.setClip(clip);
        voice.play();
        voice.playOneShot(clip);
        EXPECT_FALSE(voice.isPlaying());
        EXPECT_LT(render(0.1).rms(), kSilent);
    }
}

TEST_F(SoundClipTest, ClipMayGoBeforeTheVoicesThatPlayIt) {
    Voice voice(device_);
    Voice shots(device_);
    {
        // The clip object is destroyed at the end of this block, so the sound has to live on for
        // the voices that were given it.
        const SoundClip clip = SoundClip::load(device_, writeTones("hum.wav", {{1.0, 440.0}}));
        voice.setClip(clip);
        shots.playOneShot(clip);
    }
    // Only the one-shot is heard here, as the other voice has not been started yet.
    EXPECT_GT(render(0.2).rms(), kHeard);
    voice.play();
    // Both sound now, since the one-shot still has 0.8 s left when the voice starts.
    EXPECT_GT(render(0.2).rms(), kHeard);
    // Setting an empty clip takes the old one away, so play() has nothing to start.
    voice.setClip(SoundClip{});
    voice.play();
    EXPECT_FALSE(voice.isPlaying());
}

}  // namespace
}  // namespace zarn::testing
