#include "AudioFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/World.h"

namespace zarn::testing {

/// An AudioSource in a scene, heard through the loopback device.
class AudioSourceTest : public AudioTest {
protected:
    AudioSourceTest() { registerAudioComponents(); }
    Object& build(const std::string& xml) {
        world.assets().content().loadText(xml, "test.xml", world.activeScene());
        Object& made = *world.activeScene().roots().back();
        world.create(made);
        return made;
    }

    // The sound is written before the assets are indexed.
    bool written = !writeTones("Beep.wav", {{0.5, 440.0}}).empty();
    Assets assets{{folder_}};
    World world{assets};
    Audio audio{device_, assets};
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenDisabled) {
    Object& o = build(R"(<object><AudioSource clip="beep" playOnAwake="true" volume="0.5"/></object>)");
    Mix playing = render(0.2, [&] { world.frame(1.0f / 60); });
    EXPECT_GT(playing.tone(440.0), 0.1f);
    o.get<AudioSource>()->setEnabled(false);
    Mix stopped = render(0.1, [&] { world.frame(1.0f / 60); });
    EXPECT_LT(stopped.slice(kGlide).rms(), 1e-3f);
}

TEST_F(AudioSourceTest, AMissingClipIsALocatedError) {
    try {
        build("<object>\n<AudioSource clip=\"Nothing\"/></object>");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("test.xml:2: no sound \"Nothing\""), std::string::npos) << e.what();
    }
}

/// The same file played whole and streamed, side by side on two sources of a world that feeds its streams.
class StreamedClipTest : public AudioSourceTest {
protected:
    StreamedClipTest() { world.addSystem(audio); }

    /// Two sources of one clip, the first whole, the second streamed, each at `volume`.
    void pair(const std::filesystem::path& file, float volume) {
        whole = build("<object><AudioSource/></object>").get<AudioSource>();
        streamed = build("<object><AudioSource/></object>").get<AudioSource>();
        whole->setClip(SoundClip::load(device_, file));
        streamed->setClip(SoundClip::stream(device_, file));
        for (AudioSource* source : {whole, streamed}) source->setVolume(volume);
    }
    Mix listen(double seconds) {
        return render(seconds, [&] { world.frame(1.0f / 60); });
    }

    AudioSource* whole = nullptr;
    AudioSource* streamed = nullptr;
};

TEST_F(StreamedClipTest, PlaysTheSameSamplesAsTheWholeClipFromAMarkAndRoundItsLoop) {
    // Two tones of 0.75 s: a start mark in the second one, and several times round the loop past the seam. The
    // times are exact in binary, so that both ways start on the same sample.
    const auto file = writeTones("tune.ogg", {{0.75, 440.0}, {0.75, 660.0}}, FileKind::Ogg, 2);
    struct Case {
        float from;
        bool loop;
        double seconds;
    };
    for (const Case& c : {Case{0.0f, true, 4.0}, Case{1.1f, true, 3.0}, Case{3.5f, true, 2.0}, Case{1.1f, false, 1.0},
                          Case{2.0f, false, 0.3}}) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << (c.loop ? " looping" : " once"));
        pair(file, 0.5f);
        // Apart, one at a time, so that each mix is the source's own.
        Mix mixes[2];
        int i = 0;
        for (AudioSource* source : {whole, streamed}) {
            source->loop = c.loop;
            source->playFrom(c.from);
            mixes[i++] = listen(c.seconds);
            EXPECT_EQ(source->isPlaying(), c.loop);
            source->stop();
        }
        // The mixer fades a whole clip in when it starts past its first sample; after that, sample for sample.
        const Mix a = mixes[0].slice(kGlide), b = mixes[1].slice(kGlide);
        ASSERT_EQ(a.frames(), b.frames());
        float worst = 0;
        for (std::size_t s = 0; s < a.samples.size(); ++s)
            worst = std::max(worst, std::abs(a.samples[s] - b.samples[s]));
        EXPECT_LT(worst, 1e-3f);
        if (c.loop) {
            EXPECT_LE(mixes[1].slice(kGlide).longestSilence(), 4u) << "no gap at the seam";
        }
        if (c.from < 1.5f) {
            EXPECT_GT(mixes[1].tone(c.from < 0.75f ? 440.0 : 660.0), 0.05f) << "heard from the mark";
        }
    }
}

TEST_F(StreamedClipTest, PausesResumesStopsAndFollowsTheGamesPauseAndVolume) {
    pair(writeTones("tune.ogg", {{3.0, 440.0}}, FileKind::Ogg), 1.0f);
    streamed->play();
    EXPECT_GT(listen(0.2).tone(440.0), 0.2f);

    streamed->pause();
    EXPECT_FALSE(streamed->isPlaying());
    EXPECT_LT(listen(0.2).slice(kGlide).rms(), 1e-4f);
    streamed->resume();
    EXPECT_TRUE(streamed->isPlaying());
    const float loud = listen(0.2).slice(kGlide).tone(440.0);
    EXPECT_GT(loud, 0.2f);

    streamed->setVolume(0.25f);
    const float quiet = listen(0.2).slice(kGlide).tone(440.0);
    EXPECT_NEAR(quiet, loud / 4, loud / 40);

    audio.setPaused(true);
    EXPECT_TRUE(streamed->isPlaying()) << "the game's pause holds it, it does not stop it";
    EXPECT_LT(listen(0.2).slice(kGlide).rms(), 1e-4f);
    audio.setPaused(false);
    EXPECT_GT(listen(0.2).slice(kGlide).tone(440.0), quiet / 2);

    streamed->stop();
    EXPECT_FALSE(streamed->isPlaying());
    EXPECT_LT(listen(0.2).slice(kGlide).rms(), 1e-4f);
}

TEST_F(StreamedClipTest, ADamagedOrMissingFileIsTheSameErrorAsForAWholeClip) {
    writeBytes("broken.ogg", "OggS this is no sound");
    for (const char* name : {"broken.ogg", "missing.ogg"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        const SoundClip whole = SoundClip::load(device_, folder_ / name);
        const SoundClip streamed = SoundClip::stream(device_, folder_ / name);
        EXPECT_TRUE(streamed.empty());
        EXPECT_FALSE(streamed.error().empty());
        EXPECT_EQ(streamed.error(), whole.error());
        EXPECT_EQ(log.count(spdlog::level::err), 2);
    }
}

}  // namespace zarn::testing
