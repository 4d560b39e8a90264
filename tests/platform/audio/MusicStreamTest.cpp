/*
 * Checks streamed music by rendering it and measuring the samples: which tones sound, when the
 * sound ends and how long the silences last. Each test writes its own tone file and opens it as a
 * stream on the fixture's device_. It then renders through play(), which calls update() as a game
 * loop would, since the buffers a stream has queued run out without it. A stream keeps its place
 * from one render to the next, so the later times in a test depend on how much was rendered
 * before.
 */
#include "platform/audio/MusicStream.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace zarn::testing {
namespace {

// RMS levels set far apart: a render counts as heard above the first and as silent below the
// second, so no check depends on an exact loudness.
constexpr float kHeard = 0.05f;
constexpr float kSilent = 1e-4f;

class MusicStreamTest : public AudioTest {
protected:
    /// Renders while the game would: one update() a frame.
    Mix play(MusicStream& music, double seconds) {
        return render(seconds, [&] { music.update(); });
    }
};

TEST_F(MusicStreamTest, LoopsPastItsEndWithoutAGap) {
    for (const FileKind kind : {FileKind::Ogg, FileKind::Wav}) {
        MusicStream music = MusicStream::open(
            device_, writeTones(kind == FileKind::Ogg ? "tune.ogg" : "tune.wav", {{0.7, 440.0}}, kind, 2, 44100));
        ASSERT_FALSE(music.empty()) << music.error();
        EXPECT_NEAR(music.length(), 0.7f, 1e-3f);
        music.setLoop(true);
        music.play();
        // Three seconds of a 0.7 s file cross the loop point four times, at 0.7, 1.4, 2.1 and 2.8
        // s, and a gap at any of them would show in longestSilence().
        const Mix mix = play(music, 3.0);
        EXPECT_GT(mix.tone(440.0), 0.2f);
        EXPECT_LE(mix.longestSilence(), 4u);
        EXPECT_TRUE(music.isPlaying());
    }
}

TEST_F(MusicStreamTest, WithoutALoopItEndsAtTheEndOfTheFile) {
    MusicStream music = MusicStream::open(device_, writeTones("tune.ogg", {{1.5, 440.0}}, FileKind::Ogg));
    music.play();
    const Mix mix = play(music, 2.5);
    EXPECT_NEAR(mix.soundingUntil(), 1.5, 0.01);
    EXPECT_LE(mix.slice(0.0, 1.5).longestSilence(), 4u);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(MusicStreamTest, StartsFromAnOffsetAndLoopsBackToTheLoopStart) {
    MusicStream music = MusicStream::open(device_, writeTones("tune.ogg", {{1.0, 440.0}, {1.0, 660.0}}, FileKind::Ogg));
    music.play(1.0f);
    // Starting 1.0 s into a 2.0 s file leaves one second, all of it at 660 Hz.
    Mix mix = play(music, 1.5);
    EXPECT_NEAR(mix.soundingUntil(), 1.0, 0.01);
    EXPECT_GT(mix.slice(0.05, 0.95).tone(660.0), 0.2f);
    EXPECT_LT(mix.slice(0.05, 0.95).tone(440.0), 0.01f);

    music.setLoop(true);
    music.setLoopStart(1.0f);
    music.play(0.5f);
    // The render holds 0.5 s of 440 Hz, then 660 Hz to the file's end, then repeats only the part
    // from 1.0 s on. A loop back to the very start would bring 440 Hz back after 1.5 s.
    mix = play(music, 3.0);
    EXPECT_GT(mix.slice(0.05, 0.45).tone(440.0), 0.2f);
    EXPECT_GT(mix.slice(0.55, 3.0).tone(660.0), 0.2f);
    EXPECT_LT(mix.slice(0.55, 3.0).tone(440.0), 0.01f);
    EXPECT_LE(mix.longestSilence(), 4u);

    LogCapture log;
    // 2.5 s lies past the end of the 2.0 s file, so the call is refused with one logged error and
    // the earlier loop start stays.
    music.setLoopStart(2.5f);
    EXPECT_EQ(music.loopStart(), 1.0f);
    EXPECT_EQ(log.count(spdlog::level::err), 1);
}

TEST_F(MusicStreamTest, StopPauseAndResume) {
    MusicStream music = MusicStream::open(device_, writeTones("tune.ogg", {{3.0, 440.0}}, FileKind::Ogg));
    music.play();
    ASSERT_GT(play(music, 0.5).rms(), kHeard);
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    // The updates go on during the pause and must not set the sound going again.
    EXPECT_LT(play(music, 1.0).rms(), kSilent);
    music.resume();
    EXPECT_NEAR(play(music, 3.0).soundingUntil(), 2.5, 0.01);  // the 2.5 s it had left

    music.play();
    ASSERT_GT(play(music, 0.2).rms(), kHeard);
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_LT(play(music, 0.5).rms(), kSilent);
    music.resume();  // nothing to resume after a stop
    EXPECT_LT(play(music, 0.2).rms(), kSilent);
}

TEST_F(MusicStreamTest, GoesOnAfterRunningDryWhenUpdatesCameTooLate) {
    MusicStream music = MusicStream::open(device_, writeTones("tune.ogg", {{5.0, 440.0}}, FileKind::Ogg));
    music.play();
    render(1.5);  // no update: the queued buffers run out
    // Running dry is not the end of the file: the stream still counts as playing, and the next
    // update() has to get it going again.
    EXPECT_TRUE(music.isPlaying());
    const Mix mix = play(music, 1.0);
    EXPECT_GT(mix.slice(0.1).tone(440.0), 0.2f);
    EXPECT_LE(mix.slice(0.1).longestSilence(), 4u);
}

TEST_F(MusicStreamTest, MissingFileIsAnErrorAndPlaysNothing) {
    LogCapture log;
    MusicStream music = MusicStream::open(device_, folder_ / "missing.ogg");
    EXPECT_TRUE(music.empty());
    EXPECT_NE(music.error().find("missing.ogg"), std::string::npos) << music.error();
    EXPECT_EQ(log.count(spdlog::level::err), 1);
    music.setLoop(true);
    music.play();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_LT(play(music, 0.2).rms(), kSilent);
}

}  // namespace
}  // namespace zarn::testing
