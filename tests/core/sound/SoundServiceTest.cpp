/*
 * Drives the game manager's sound operations on a bank of sine tones and judges them by the
 * channels' state and by the mix that the loopback device renders. The fixture writes clips and
 * bank first, and a test may overwrite them until it starts the manager. LoadSounds then fills the
 * effect and music tables and creates the channels, which do not exist before that. The clips
 * differ in frequency, so measuring one tone in a mix tells whether that clip was heard, whatever
 * else plays.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/sound/Volume3DSoundEffect.h"
#include "platform/content/ContentError.h"

namespace zarn::test {
namespace {

/// A small bank of sine tones, each at a frequency of its own so that the mix tells them apart.
class SoundService : public SoundFixture {
protected:
    // The lengths matter to the tests. Effects of 0.6 s outlast the short listens, the looped
    // effect of 1.0 s is shorter than the 1.5 s it is listened to, and the two playlist tracks of
    // 0.4 s end soon enough to watch the change of track.
    void SetUp() override {
        SoundFixture::SetUp();
        writeTone("BtnClickSound", 440, 0.6);
        writeTone("Fanfar", 660, 0.6);
        writeTone("VekkRoar", 880, 0.6);
        writeTone("indestructibleLoop", 330, 1.0);
        writeTone("menuMusic_1", 500, 2.0);
        writeTone("runnerSceneMusic_1", 600, 2.0);
        writeTone("VSMusic_1", 700, 0.4);
        writeTone("CaveMusic_1", 800, 0.4);
        writeBank({{"Effect", "BtnClickSound"},
                   {"Effect", "Fanfar"},
                   {"Effect", "VekkRoar"},
                   {"Effect", "indestructibleLoop"},
                   {"Music", "menuMusic_1"},
                   {"Music", "runnerSceneMusic_1"},
                   {"Music", "VSMusic_1"},
                   {"Music", "CaveMusic_1"}});
    }

    /// The manager's channels in their order on its object.
    static std::vector<AudioSource*> channels(const GameManagerScript& m) {
        // Tests index their tables of expected volumes and pitches by this order: 0 effects, 1
        // music, 2 Vekk, 3 stone, 4 enemy, 5 immortality, 6 pause. The pointers mean something
        // only once the bank has been loaded.
        return {m.effectsChannel.get(),     m.musicChannel.get(), m.vekkChannel.get(),
                m.stoneEffectChannel.get(), m.enemyChannel.get(), m.immortalEffectChannel.get(),
                m.pauseGameChannel.get()};
    }
};

TEST_F(SoundService, TheBankBecomesTwoTablesAndSevenChannelsOnTheManager) {
    GameManagerScript& manager = startWithSound();
    EXPECT_FALSE(manager.soundsLoaded);
    EXPECT_EQ(manager.object().get<AudioSource>(), nullptr);
    manager.LoadSounds();
    EXPECT_TRUE(manager.soundsLoaded);

    std::vector<AudioSource*> onObject;
    for (const auto& c : manager.object().components())
        if (auto* source = dynamic_cast<AudioSource*>(c.get())) onObject.push_back(source);
    // Comparing the whole lists checks the number of sources, their order on the object and that
    // no further source sits there.
    EXPECT_EQ(onObject, channels(manager));
    for (AudioSource* channel : onObject) EXPECT_EQ(channel->ignorePause, channel == manager.pauseGameChannel.get());

    EXPECT_EQ(manager.AudioEffectsTable.size(), 4u);
    EXPECT_EQ(manager.AudioMusicsTable.size(), 4u);
    EXPECT_TRUE(manager.AudioEffectsTable.contains(SoundNames::indestructibleLoop));
    EXPECT_TRUE(manager.AudioMusicsTable.contains(SoundNames::VSMusic_1));
    EXPECT_FALSE(manager.AudioMusicsTable.contains(SoundNames::Fanfar));
    EXPECT_NEAR(manager.AudioMusicsTable.at(SoundNames::menuMusic_1).length(), 2.0f, 0.01f);
    EXPECT_TRUE(manager.AudioMusicsTable.at(SoundNames::menuMusic_1).streamed()) << "music is not held whole";
    EXPECT_FALSE(manager.AudioEffectsTable.at(SoundNames::Fanfar).streamed());

    Object* bank = manager.object().child("Sounds(Clone)");
    ASSERT_NE(bank, nullptr) << "the bank lives under the manager, so it outlives the scene";
    EXPECT_EQ(bank->scene(), manager.object().scene());
}

TEST_F(SoundService, ASecondEntryOfANameStopsTheLoadingAtThatEntry) {
    // A name may be music and an effect once each; the same kind twice is the fault.
    writeBank({{"Effect", "BtnClickSound"},
               {"Music", "BtnClickSound"},
               {"Effect", "Fanfar"},
               {"Effect", "BtnClickSound"},
               {"Effect", "VekkRoar"}});
    GameManagerScript& manager = startWithSound();
    try {
        manager.LoadSounds();
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("second entry for BtnClickSound"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(manager.soundsLoaded) << "the loader does not try again";
    // BtnClickSound and Fanfar went in as effects before the fourth entry threw. VekkRoar comes
    // after it and is never reached, so entries made before the error stay and later ones are
    // missing.
    EXPECT_EQ(manager.AudioEffectsTable.size(), 2u);
    EXPECT_FALSE(manager.AudioEffectsTable.contains(SoundNames::VekkRoar));
    EXPECT_EQ(manager.currentEffectsVolume, 0.0f) << "no volume push after a failed load";
}

TEST_F(SoundService, AMissingTrackStopsTheBankAtItsLine) {
    writeBank({{"Effect", "Fanfar"}, {"Music", "Nothing"}});
    try {
        startWithSound().LoadSounds();
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Sounds.xml:3: no sound \"Audio/Clips/Nothing\""), std::string::npos)
            << e.what();
    }
}

TEST_F(SoundService, ADamagedTrackIsNamedOnceAndPlaysNothingWhileTheRestPlays) {
    // The file exists, so the bank finds the clip and the loading goes on. Only reading its
    // contents fails, unlike a missing file, which stops the bank.
    write("Audio/Clips/menuMusic_1.wav", "RIFF and nothing after it");
    GameManagerScript& manager = loadedManager();
    // The number of lines that one failed load writes is left open. It is kept as a baseline, and
    // the later equal count shows that playing the empty clip logs nothing more.
    const int named = countLogged(spdlog::level::err, "cannot load sound");
    EXPECT_GE(named, 1);
    EXPECT_EQ(countLogged(spdlog::level::err, "menuMusic_1.wav"), named);
    EXPECT_TRUE(manager.AudioMusicsTable.at(SoundNames::menuMusic_1).empty());
    manager.PlayMusic(SoundNames::menuMusic_1, true);
    EXPECT_FALSE(manager.musicChannel->isPlaying());
    EXPECT_EQ(countLogged(spdlog::level::err, "menuMusic_1.wav"), named) << "named when the bank loads, not again";
    manager.PlayMusic(SoundNames::runnerSceneMusic_1, true);
    EXPECT_GT(tone(listen(0.3), 600), 0.1f);
}

TEST_F(SoundService, VolumesArePushedOnlyWhenTheyChange) {
    // The object is built before the manager loads its bank, so the volume it has afterwards comes
    // from the manager's push.
    Object& geyser = build(R"(<object name="Geyser"><AudioSource positional="true"/><Volume3DSoundEffect/></object>)");
    AudioSource& positional = *geyser.get<AudioSource>();
    GameManagerScript& manager = startWithSound();
    manager.settings.EffectsVolume = 0.4f;
    manager.settings.MusicVolume = 0.3f;
    manager.LoadSounds();
    std::vector<AudioSource*> all = channels(manager);
    // The last two channels, immortality and pause, take no part in the push and keep the volume
    // of 1.0 they were made with.
    const std::vector<float> first = {0.4f, 0.3f, 0.4f, 0.4f, 0.4f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i]->volume, first[i]) << "channel " << i;
    EXPECT_FLOAT_EQ(positional.volume, 0.4f);

    // Nothing changed: nothing pushed, whatever the channels hold now.
    for (AudioSource* channel : all) channel->setVolume(0.9f);
    positional.setVolume(0.9f);
    // The 0.9 set by hand matches neither setting, so a push made here would show on the channels
    // it reaches.
    manager.SetSounds();
    for (AudioSource* channel : all) EXPECT_FLOAT_EQ(channel->volume, 0.9f);
    EXPECT_FLOAT_EQ(positional.volume, 0.9f);

    // The settings slider: a new effects volume reaches the four effect channels and the positional source at once.
    manager.settings.EffectsVolume = 0.2f;
    manager.SetSounds();
    // Only the effects setting changed, from 0.4 to 0.2. The music channel therefore stays at the
    // 0.9 set by hand instead of going back to its setting of 0.3, and the two channels outside
    // the push stay there as well.
    const std::vector<float> second = {0.2f, 0.9f, 0.2f, 0.2f, 0.2f, 0.9f, 0.9f};
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i]->volume, second[i]) << "channel " << i;
    EXPECT_FLOAT_EQ(positional.volume, 0.2f);
}

TEST_F(SoundService, AFirstPushOfSilenceChangesNothing) {
    GameManagerScript& manager = startWithSound();
    manager.settings.EffectsVolume = 0;
    manager.settings.MusicVolume = 0;
    // The remembered volumes start at 0, so settings of 0 look unchanged and the channels keep
    // their initial 1.0. A channel's volume field alone therefore does not tell what a later sound
    // will be heard at.
    manager.LoadSounds();
    for (AudioSource* channel : channels(manager)) EXPECT_FLOAT_EQ(channel->volume, 1.0f);
    // The play operations set the volume themselves, so silence is what is heard.
    manager.PlaySoundEffect(SoundNames::BtnClickSound);
    EXPECT_LT(tone(listen(0.3), 440), 0.005f);
}

TEST_F(SoundService, AVolume3DSoundEffectTakesTheEffectsVolumeWhenEnabled) {
    GameManagerScript& manager = startWithSound();
    manager.settings.EffectsVolume = 0.35f;
    // The bank is never loaded in this test, so no push takes place and the component must fetch
    // the volume itself when it comes to life.
    Object& geyser = build(R"(<object name="Geyser"><AudioSource positional="true"/><Volume3DSoundEffect/></object>)");
    EXPECT_FLOAT_EQ(geyser.get<AudioSource>()->volume, 0.35f);
}

TEST_F(SoundService, OneShotsOverlapOnTheirChannelAndTheFirstEffectLoadsTheBank) {
    GameManagerScript& manager = startWithSound();
    manager.PlaySoundEffect(SoundNames::BtnClickSound);  // no channels yet
    EXPECT_TRUE(manager.soundsLoaded);
    manager.PlaySoundEffect(SoundNames::Fanfar);
    manager.PlayVekkSound(SoundNames::VekkRoar);
    // The second sound on the same channel must not cut off the first: the mix has to hold
    // VekkRoar's 880 Hz next to this clip's 440 Hz.
    manager.PlayVekkSound(SoundNames::BtnClickSound);
    manager.PlaySoundEffect(SoundNames::Blood2);  // not in the bank: nothing, and no error
    const std::vector<float> mix = listen(0.4);
    EXPECT_GT(tone(mix, 440), 0.1f);
    EXPECT_GT(tone(mix, 660), 0.1f);
    EXPECT_GT(tone(mix, 880), 0.1f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SoundService, OnlyThePauseChannelPlaysThroughTheListenerPause) {
    GameManagerScript& manager = loadedManager();
    manager.PlayMusic(SoundNames::menuMusic_1, true);
    manager.PlayImmortalityLoop(true);
    manager.PauseAllSounds();
    manager.PlayPauseSoundEffect(SoundNames::Fanfar);
    // A one-shot asked for during the pause is held, not lost: its 440 Hz is missing from the
    // paused mix and present in the resumed one.
    manager.PlaySoundEffect(SoundNames::BtnClickSound);
    std::vector<float> paused = listen(0.3);
    EXPECT_GT(tone(paused, 660), 0.1f);
    EXPECT_LT(tone(paused, 500), 0.005f);
    EXPECT_LT(tone(paused, 330), 0.005f);
    EXPECT_LT(tone(paused, 440), 0.005f);

    // Everything held goes on from where it was.
    manager.ResumeAllSounds();
    std::vector<float> resumed = listen(0.2);
    EXPECT_GT(tone(resumed, 500), 0.1f);
    EXPECT_GT(tone(resumed, 330), 0.1f);
    EXPECT_GT(tone(resumed, 440), 0.1f);
}

TEST_F(SoundService, ResumingOnlyTheMusicDropsTheHeldEffects) {
    GameManagerScript& manager = loadedManager();
    manager.PlayMusic(SoundNames::menuMusic_1, true);
    manager.PlaySoundEffect(SoundNames::BtnClickSound);
    manager.PlayVekkSound(SoundNames::VekkRoar);
    manager.PlayEnemySound(SoundNames::Fanfar);
    manager.PauseAllSounds();
    // The mix is thrown away; these six frames only let the pause run for a while. Together with
    // the 0.3 s measured below that makes 0.4 s, less than the 0.6 s of the effects, so a missing
    // tone means a dropped sound and not a clip that ran out.
    listen(0.1);
    manager.ResumeOnlyMusic();
    std::vector<float> mix = listen(0.3);
    EXPECT_GT(tone(mix, 500), 0.1f);
    EXPECT_GT(tone(mix, 660), 0.1f) << "the enemy's channel is not dropped";
    EXPECT_LT(tone(mix, 440), 0.005f);
    EXPECT_LT(tone(mix, 880), 0.005f);
}

TEST_F(SoundService, TheTempoPitchesExactlyFourChannels) {
    GameManagerScript& manager = startWithSound();
    // The first call finds no channels to pitch and the tempo is not remembered for them, so the
    // same call has to be repeated after the loading.
    manager.SetMusicTempo(0.5f);  // no channels yet: it only loads the bank
    ASSERT_TRUE(manager.soundsLoaded);
    for (AudioSource* channel : channels(manager)) EXPECT_FLOAT_EQ(channel->pitch, 1.0f);

    manager.SetMusicTempo(0.5f);
    // Effects, music, Vekk and stone follow the tempo; enemy, immortality and pause do not.
    const std::vector<float> slowed = {0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f};
    std::vector<AudioSource*> all = channels(manager);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i]->pitch, slowed[i]) << "channel " << i;

    // Resuming also puts the pitch back to normal, so a slowed tempo does not outlast it.
    manager.ResumeAllSounds();
    for (AudioSource* channel : all) EXPECT_FLOAT_EQ(channel->pitch, 1.0f);
}

TEST_F(SoundService, TheRandomStartDrawsAMarkerOnlyForTheMarkedTracks) {
    GameManagerScript& manager = loadedManager();
    // The marker comes from the game's random stream: a marked track takes one draw from it, any other none.
    Random replay = random_;
    manager.PlayRandomStartMusic(SoundNames::VSMusic_1);
    EXPECT_TRUE(manager.musicChannel->isPlaying());
    EXPECT_TRUE(manager.musicChannel->loop);
    // No draw is mirrored on the copy before this line, which is how a track without markers is
    // shown to take none. The comparison itself moves both streams on by one, so they stay in
    // step.
    EXPECT_EQ(random_.range(0, 1000), replay.range(0, 1000));
    manager.PlayRandomStartMusic(SoundNames::menuMusic_1);
    // Mirrors the one draw for the marker. The range has to be the one the game uses for its three
    // places.
    replay.range(0, 3);
    EXPECT_EQ(random_.range(0, 1000), replay.range(0, 1000));
    manager.PlayRandomStartMusic(SoundNames::runnerSceneMusic_1);
    replay.range(0, 3);
    EXPECT_EQ(random_.range(0, 1000), replay.range(0, 1000));
    EXPECT_GT(tone(listen(0.3), 600), 0.1f);
}

TEST_F(SoundService, APlaylistPlaysItsTracksInTurnFromTheFirstWhenStartIsPastTheEnd) {
    GameManagerScript& manager = loadedManager();
    manager.PlayMusic(SoundNames::menuMusic_1, true);
    // There are two tracks, at 0 and 1, so a start of 2 lies just past the end and falls back to
    // 0.
    manager.PlayMusicPlaylist({SoundNames::VSMusic_1, SoundNames::CaveMusic_1}, 2);
    EXPECT_EQ(manager.currentPlayingClipNo, 0);
    // A looping track would never end, and the check would then never move on to the next one.
    EXPECT_FALSE(manager.musicChannel->loop);
    // Each track lasts 0.4 s; the check every 0.2 s starts the next one within 0.2 s of its end.
    std::vector<float> first = listen(0.3);
    EXPECT_GT(tone(first, 700), 0.1f);
    EXPECT_LT(tone(first, 500), 0.005f);
    EXPECT_LT(tone(first, 800), 0.005f);
    // This covers 0.3 s to 0.8 s of the playlist. The first track ends at 0.4 s and the second
    // starts by 0.6 s at the latest, so skipping 0.3 s of this mix leaves only time in which the
    // second one sounds.
    std::vector<float> second = listen(0.5);
    EXPECT_EQ(manager.currentPlayingClipNo, 1);
    EXPECT_GT(tone(second, 800, 0.3), 0.1f);
    // Goes frame by frame so as to stop right at the change. The second track ends by 1.0 s and
    // the next check comes by 1.2 s, about 24 frames from here, so 40 frames leave room to spare.
    for (int frame = 0; frame < 40 && manager.currentPlayingClipNo == 1; ++frame) listen(1.0 / 60);
    EXPECT_EQ(manager.currentPlayingClipNo, 0) << "round again after the last track";
    EXPECT_TRUE(manager.musicChannel->isPlaying());
}

TEST_F(SoundService, AnEmptyPlaylistOnlyStopsTheMusic) {
    GameManagerScript& manager = loadedManager();
    manager.PlayMusic(SoundNames::VSMusic_1, false);
    manager.PlayMusicPlaylist({}, 0);
    EXPECT_FALSE(manager.musicChannel->isPlaying());
    // Long enough for at least two of the 0.2 s checks, so one left running would have had its
    // chance to start a track.
    listen(0.5);
    EXPECT_FALSE(manager.musicChannel->isPlaying()) << "no check starts a track";
}

TEST_F(SoundService, TheImmortalityLoopReplacesAndStops) {
    GameManagerScript& manager = startWithSound();
    manager.PlayImmortalityLoop(false);  // before the bank: nothing to stop, no error
    manager.LoadSounds();
    // Changed after the loading and without a push, so the 0.7 can only reach the channel through
    // the play call.
    manager.settings.EffectsVolume = 0.7f;
    manager.PlayImmortalityLoop(true);
    EXPECT_FLOAT_EQ(manager.immortalEffectChannel->volume, 0.7f);
    EXPECT_TRUE(manager.immortalEffectChannel->loop);
    std::vector<float> looping = listen(1.5);  // longer than the clip
    // The clip lasts 1.0 s. Measuring from 1.1 s on hears only its second round, which a clip
    // played once would not have.
    EXPECT_GT(tone(looping, 330, 1.1), 0.1f);
    manager.PlayImmortalityLoop(false);
    EXPECT_LT(tone(listen(0.2), 330), 0.005f);
}

}  // namespace
}  // namespace zarn::test
