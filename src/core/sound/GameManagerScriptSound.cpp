// The sound service of the game manager: its channels, the bank's tables and every play operation.

#include <fmt/format.h>

#include <vector>

#include "core/CoreServices.h"
#include "core/sound/Sound.h"
#include "core/sound/Volume3DSoundEffect.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

/// The clip of `name`, or an empty clip (which plays nothing) when the table has none.
SoundClip clipOf(const GameManagerScript::SoundTable& table, SoundNames name) {
    auto found = table.find(name);
    return found != table.end() ? found->second : SoundClip();
}

/// The clip of a bank entry: an effect decoded whole, a track streamed as it plays; empty without sound.
SoundClip bankClip(Sound& entry, Assets& assets) {
    BankClip& clip = entry.AudioClip;
    // Without sound the entry still gets an empty clip and goes into its table, so LoadSounds
    // finds duplicate entries on a silent machine too.
    if (clip.path.empty() || !Audio::exists()) return SoundClip();
    if (entry.SoundType == Sound::SoundTypes::Music) return Audio::current().track(clip.path);
    // The loaded asset is kept in the bank entry, which lives under the manager's object, and not
    // just in a local.
    clip.effect = assets.load<SoundAsset>(clip.path);
    return clip.effect ? clip.effect->clip : SoundClip();
}

/// Puts a track on the music channel in place of what it played.
void startTrack(AudioSource& channel, SoundClip track, float volume, bool loop, float fromSeconds = 0) {
    // Volume and loop are set for every track because looped music and playlist tracks share the
    // one channel, and a loop left on would keep a playlist from advancing.
    channel.setVolume(volume);
    channel.loop = loop;
    channel.setClip(std::move(track));
    channel.playFrom(fromSeconds);
}

/// The listener pause, when there is sound at all.
void setListenerPaused(bool paused) {
    if (Audio::exists()) Audio::current().setPaused(paused);
}

}  // namespace

void GameManagerScript::LoadSounds(Object& sounds) {
    soundsLoaded = true;  // first: a bank that fails to load is not loaded again
    // The bank has to hang under the manager before the search below, which looks for entries
    // among this object's children.
    sounds.setParent(&object());

    // The order is the channels' order on the object.
    effectsChannel = object().add<AudioSource>();
    musicChannel = object().add<AudioSource>();
    vekkChannel = object().add<AudioSource>();
    stoneEffectChannel = object().add<AudioSource>();
    enemyChannel = object().add<AudioSource>();
    immortalEffectChannel = object().add<AudioSource>();
    pauseGameChannel = object().add<AudioSource>();
    // Lets this channel sound while PauseAllSounds holds the listener paused.
    pauseGameChannel->ignorePause = true;

    std::vector<Sound*> entries;
    object().getAllInChildren(entries);
    for (Sound* entry : entries) {
        // Every kind other than Effect goes to the music table. The tables are separate, so one
        // name may stand once in each; emplace refuses a repeat within a table, and that is
        // reported as a content error.
        SoundTable& table = entry->SoundType == Sound::SoundTypes::Effect ? AudioEffectsTable : AudioMusicsTable;
        if (!table.emplace(entry->Name, bankClip(*entry, world().assets())).second)
            throw ContentError(fmt::format("{}: \"{}\" is the second entry for {} of its kind", SOUNDS_PATH,
                                           entry->object().path(), soundName(entry->Name)));
    }
    SetSounds();
}

void GameManagerScript::LoadSounds() {
    // There is no test of soundsLoaded here; the callers in this file test a channel first. A
    // second load would add the channels again and then throw at the first repeated entry.
    Object& bank = instantiate(world().assets().requireTemplate(SOUNDS_PATH));
    Instance()->LoadSounds(bank);
}

void GameManagerScript::SetSounds() {
    // Before the bank is loaded there are no channels to set. LoadSounds calls this again at its
    // end, so a volume changed earlier still arrives.
    if (!soundsLoaded) return;
    // Compares with the volume last applied, so a call that changes nothing touches neither the
    // channels nor the scene's 3D sources.
    if (settings.EffectsVolume != currentEffectsVolume) {
        currentEffectsVolume = settings.EffectsVolume;
        // The immortal and pause channels take the volume when they next play.
        for (const Ref<AudioSource>& channel : {effectsChannel, vekkChannel, stoneEffectChannel, enemyChannel})
            channel->setVolume(currentEffectsVolume);
        Set3DSoundObjectVolume();
    }
    if (settings.MusicVolume != currentMusicVolume) {
        currentMusicVolume = settings.MusicVolume;
        musicChannel->setVolume(currentMusicVolume);
    }
}

void GameManagerScript::Set3DSoundObjectVolume() {
    for (Volume3DSoundEffect* source : world().findAllOfType<Volume3DSoundEffect>())
        if (source->enabled()) source->UpdateSoundVolume();
}

// One-shots ----------------------------------------------------------------------------------------------------

void GameManagerScript::PlaySoundEffect(SoundNames name) {
    // Loads the bank on first use. PlaySound and the other one-shots go straight to their channel
    // and need the bank loaded already.
    if (!effectsChannel) LoadSounds();
    PlaySound(name);
}

void GameManagerScript::PlaySound(SoundNames name) {
    // The setting is read again for each shot, so a change counts even if SetSounds has not run
    // since.
    effectsChannel->setVolume(settings.EffectsVolume);
    effectsChannel->playOneShot(clipOf(AudioEffectsTable, name));
}

void GameManagerScript::PlayVekkSound(SoundNames name) {
    vekkChannel->setVolume(settings.EffectsVolume);
    vekkChannel->playOneShot(clipOf(AudioEffectsTable, name));
}

// Shares vekkChannel, so ResumeOnlyMusic cuts this sound off as well; PlayStoneImpactSound goes to
// the effects channel instead.
void GameManagerScript::PlayHitStoneSound(SoundNames name) { PlayVekkSound(name); }

void GameManagerScript::PlayEnemySound(SoundNames name) {
    enemyChannel->setVolume(settings.EffectsVolume);
    enemyChannel->playOneShot(clipOf(AudioEffectsTable, name));
}

void GameManagerScript::PlayStoneImpactSound() { PlaySound(SoundNames::StoneImpact); }

void GameManagerScript::PlayRandomBloodSound() {
    static constexpr SoundNames blood[] = {SoundNames::Blood1, SoundNames::Blood2, SoundNames::Blood3,
                                           SoundNames::Blood4};
    // The range's end is taken as exclusive, giving the indices 0 to 3 of the four sounds.
    PlaySoundEffect(blood[CoreServices::current().system.gameRandom.range(0, 4)]);
}

void GameManagerScript::PlayPauseSoundEffect(SoundNames name) {
    pauseGameChannel->setVolume(settings.EffectsVolume);
    pauseGameChannel->ignorePause = true;
    pauseGameChannel->playOneShot(clipOf(AudioEffectsTable, name));
}

void GameManagerScript::StopPauseSoundEffect() {
    // May be called before the bank is loaded, when there is no channel to stop.
    if (AudioSource* channel = pauseGameChannel.tryGet()) channel->stop();
}

// Loops --------------------------------------------------------------------------------------------------------

void GameManagerScript::PlayStoneSound(bool isPlay, bool isFade) {
    // Counts the stones that are rolling, as one loop serves them all. Two starts and two stops
    // take it through 1, 2, 1 and 0: the loop begins with the first stone and ends only with the
    // last.
    int n = stoneNumber;
    if (isPlay) {
        isFadeOutStoneAudio = false;
        ++n;
    } else if (n < 0) {
        return;
    } else if (n > 0) {
        --n;
    }
    stoneNumber = n;
    if (n > 0) {
        // A loop already sounding is left alone, so a further stone does not start the clip over.
        if (!stoneEffectChannel->isPlaying()) {
            stoneEffectChannel->setVolume(settings.EffectsVolume);
            stoneEffectChannel->loop = true;
            stoneEffectChannel->setClip(clipOf(AudioEffectsTable, SoundNames::RollingStone));
            stoneEffectChannel->play();
        }
        return;
    }
    if (!isFade) {
        stoneEffectChannel->stop();
        return;
    }
    // Set before the routine starts, because the routine gives up after a step that finds it
    // cleared.
    isFadeOutStoneAudio = true;
    start("fadeOutStoneAudio", fadeOutStoneAudio());
}

Routine GameManagerScript::fadeOutStoneAudio() {
    for (;;) {
        co_await nextFrame();
        AudioSource& channel = *stoneEffectChannel;
        // The fade lowers the volume by 0.1 a second and ends at 0.1, not at silence: from 1.0 it
        // takes about 9 s, from 0.5 about 4 s, and a volume of 0.1 or less stops on the first
        // frame.
        if (channel.volume <= 0.1f) {
            channel.stop();
            co_return;
        }
        // Real time: the fade goes on while the game is slowed or stopped.
        channel.setVolume(channel.volume - 0.1f * world().time().unscaledDelta);
        if (!isFadeOutStoneAudio) co_return;  // a new stone keeps the loop at the volume reached
    }
}

void GameManagerScript::PlayImmortalityLoop(bool isPlay) {
    if (!isPlay) {
        // Stopping is allowed before the bank is loaded; starting needs the channel to exist.
        if (AudioSource* channel = immortalEffectChannel.tryGet()) channel->stop();
        return;
    }
    immortalEffectChannel->setVolume(settings.EffectsVolume);
    immortalEffectChannel->loop = true;
    immortalEffectChannel->setClip(clipOf(AudioEffectsTable, SoundNames::indestructibleLoop));
    immortalEffectChannel->play();
}

// Music --------------------------------------------------------------------------------------------------------

void GameManagerScript::PlayMusic(SoundNames name, bool loop) {
    if (!musicChannel) LoadSounds();
    startTrack(*musicChannel, clipOf(AudioMusicsTable, name), settings.MusicVolume, loop);
}

void GameManagerScript::PlayInTimeMusic(SoundNames name, float inTime) {
    if (!musicChannel) LoadSounds();
    startTrack(*musicChannel, clipOf(AudioMusicsTable, name), settings.MusicVolume, true, inTime);
}

void GameManagerScript::PlayRandomStartMusic(SoundNames name) {
    // The start time is drawn for the track's own name, and the track then loops, as
    // PlayInTimeMusic does for all its tracks.
    PlayInTimeMusic(name, Constants::GetRandomSoundMarkerTime(soundName(name)));
}

void GameManagerScript::PlayMusicPlaylist(std::vector<SoundNames> soundNamesList, int startFrom) {
    // Needs the bank loaded. What was playing stops even for an empty list, so an empty list means
    // silence; returning then also keeps CheckPlayingMusic from taking a remainder by a count of
    // 0.
    if (musicChannel->isPlaying()) musicChannel->stop();
    if (soundNamesList.empty()) return;
    const int count = static_cast<int>(soundNamesList.size());
    // A position outside the list would read past it; the list then starts from its first track.
    currentPlayingClipNo = startFrom >= 0 && startFrom < count ? startFrom : 0;
    const SoundNames first = soundNamesList[static_cast<std::size_t>(currentPlayingClipNo)];
    // Not looped, since CheckPlayingMusic notices the end of a track only by the channel having
    // stopped.
    startTrack(*musicChannel, clipOf(AudioMusicsTable, first), settings.MusicVolume, false);
    start(CheckPlayingMusic(std::move(soundNamesList)));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// would be left dangling.
Routine GameManagerScript::CheckPlayingMusic(std::vector<SoundNames> soundNamesList) {
    const int count = static_cast<int>(soundNamesList.size());
    for (;;) {
        // The next track follows up to about 0.2 s of game time after the last one ends.
        co_await seconds(0.2f);
        if (musicChannel->isPlaying()) continue;
        // Wraps to the start: with three tracks, index 2 is followed by (2 + 1) % 3 = 0.
        currentPlayingClipNo = (currentPlayingClipNo + 1) % count;
        const SoundNames next = soundNamesList[static_cast<std::size_t>(currentPlayingClipNo)];
        startTrack(*musicChannel, clipOf(AudioMusicsTable, next), settings.MusicVolume, false);
    }
}

void GameManagerScript::StopMusic() { musicChannel->stop(); }

// Pause and tempo ----------------------------------------------------------------------------------------------

void GameManagerScript::PauseAllSounds() { setListenerPaused(true); }

void GameManagerScript::ResumeAllSounds() {
    // The pitch goes back to normal before the listener resumes, so nothing is heard at the old
    // tempo.
    SetMusicTempo(1);
    setListenerPaused(false);
}

void GameManagerScript::ResumeOnlyMusic() {
    // Comes first for another reason too: it loads the bank if need be, so the channels stopped
    // below exist.
    SetMusicTempo(1);
    // These two are stopped while still paused, or their interrupted shots would finish after the
    // resume. The other channels go on from where they were.
    effectsChannel->stop();
    vekkChannel->stop();
    setListenerPaused(false);
}

void GameManagerScript::SetMusicTempo(float tempo) {
    if (!musicChannel) {
        LoadSounds();
        return;
    }
    // The tempo is applied as pitch to these four channels; the enemy, immortality and pause
    // channels keep theirs.
    for (const Ref<AudioSource>& channel : {musicChannel, effectsChannel, vekkChannel, stoneEffectChannel})
        channel->setPitch(tempo);
}

void GameManagerScript::ResetGame() {
    // A stone that went without its stop call would otherwise keep the count above zero, and the
    // loop would outlast the last stone of the next game.
    stoneNumber = 0;
    isFadeOutStoneAudio = false;
}

}  // namespace zarn
