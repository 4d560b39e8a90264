#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/sound/SoundNames.h"
#include "core/state/AchievementData.h"
#include "core/state/GameLevels.h"
#include "core/state/HeroGameState.h"
#include "core/state/IMissionsManager.h"
#include "core/state/Settings.h"
#include "core/state/StagesEnum.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/system/LogHook.h"

namespace zarn {

class AudioSource;
class Camera;

/// The one behaviour that lives as long as the game. The first scene that finds none makes it from the template
/// "GameManager"; it keeps its object across scene changes and is reached everywhere through Instance(). It
/// loads the player's four records when it is created and saves them on request, holds the blackboard that
/// carries the chosen level, the coming battle and the run's continuation from scene to scene, raises the game
/// events that missions count, and hosts the achievement holder and the mission tracker on its own object.
///
/// The blackboard is never saved: it starts from the values below at every start of the game.
class GameManagerScript final : public Component {
public:
    enum class ChapterName { Maroko = 0, Nigeria = 1, Sahara = 2, Algieria = 3, Chad = 4, Sudan = 5, Sawanna = 6 };
    using MissionAction = std::function<void()>;

    /// Resource path of the manager's template.
    static constexpr const char* PREFAB_PATH = "GameManager";
    /// The keys of the four records.
    static constexpr const char* settingsKey = "Settings";
    static constexpr const char* levelsKey = "GameLevels";
    static constexpr const char* heroKey = "HeroGameState";
    static constexpr const char* achievementsKey = "List<Achievement>";
    /// The template whose AchievementData holds the achievement table of a first start.
    static constexpr const char* achievementsSourcePath = "Scores/achievement_data_source";

    /// The live manager, or null.
    static GameManagerScript* Instance() { return instance_.tryGet(); }
    /// Whether the machine has any way to the internet.
    static bool isConnected();

    static void describe(Schema<GameManagerScript>& s);

    // Records ---------------------------------------------------------------------------------------------
    Settings settings;
    /// The level table: the template's until a stored table replaces it at creation.
    GameLevels gameLevels;
    HeroGameState heroGameState;
    /// The achievement holder on this object; its list is the record "List<Achievement>".
    AchievementData* achievementsData() const { return achievementsData_.tryGet(); }

    // Blackboard ------------------------------------------------------------------------------------------
    /// 1-based number of the level chosen or played.
    static inline int CurrentLevelNumber = 0;
    /// Enemy type of the coming battle.
    static inline int CURRENT_VS_ENEMY = 1;
    /// The enemy type when the coming battle is a boss fight, else 0.
    static inline int BOSS_VS = 0;
    /// The next runner scene continues a run (after a won ordinary battle or a resurrection).
    static inline bool IsResumedOrRessurect = false;
    /// The cave's lists were built once in this run of the game.
    static inline bool isStoreLoaded = false;

    int vsFinalBossFightCounter = 0;    ///< battles against the final boss in the current attempt
    int resurrectAdsCounter = 0;        ///< resurrections paid with an advert in the current run
    int currentHeroState = 1;           ///< hero stage 1..5 whose body is in use
    std::string previouslyLoadedScene;  ///< the scene left by the last scene change
    /// Target of the scene change under way.
    const std::string& nextLoadedScene() const { return nextLoadedScene_; }
    void setNextLoadedScene(std::string scene) { nextLoadedScene_ = std::move(scene); }
    stagesEnum openStage = stagesEnum::none;         ///< the stage whose level grid the main menu reopens
    bool isLotteryActive = false;                    ///< a slot-machine ticket is waiting
    bool isMediaOpened = false;                      ///< a story scene was opened from the main menu's media buttons
    std::vector<SpriteRef> spriteDontDestroyOnLoad;  ///< set on the template; only held
    /// The mission tracker on this object, added on first need.
    Ref<IMissionsManager> missionsManager;

    // Game events (no arguments), counted by the mission tracker ----------------------------------------------
    static inline Event<> OnEatSmallVekk;
    static inline Event<> OnMagnet;
    static inline Event<> OnScoreBooster;
    static inline Event<> OnFearlessKiller;
    static inline Event<> OnUnbeatableSprinter;
    static inline Event<> OnPowerup;  ///< after each of the four bonus events
    static inline Event<> OnRestartGame;

    void EventEatSmallVekk() { OnEatSmallVekk(); }
    void EventMagnet();
    void EventScoreBooster();
    void EventFearlessKiller();
    void EventUnbeatableSprinter();
    void EventRestartGame() { OnRestartGame(); }

    // Levels ----------------------------------------------------------------------------------------------
    /// The entry for CurrentLevelNumber, which is first set to 1 when it lies outside the table; null when the
    /// table is empty.
    GameLevel* GetCurrentLevel();
    /// The chapter of CurrentLevelNumber (nine levels each); Sawanna for numbers outside 1..63.
    ChapterName GetCurrentChapter() const;
    /// 1-based number of the last level that is not Locked; 0 when all are.
    int MaxUnlockedLevelNo() const;
    /// The hero stage (1..5) that the unlocked levels allow.
    int MaxUnlockedHeroState() const;

    // Loading and saving ------------------------------------------------------------------------------------
    /// Settings, levels, hero and achievements, in this order; only at creation.
    void LoadGame();
    /// The four records, saved together: after a crash the save file holds all four as they were before or
    /// all four as they are now. Throws SerializationExtensions::WriteError, storing nothing.
    void SaveGame();
    void SaveHero();
    void SaveLevels();
    void SaveAchievements();
    void SaveSettings();
    /// Makes sure the mission tracker exists and refreshes it (and, in the runner scene, its reward row).
    void InitMissionsManager();
    /// Makes sure the mission tracker exists and lets it save the missions.
    void SaveMission();

    // Popups ------------------------------------------------------------------------------------------------
    /// `day` (of the month) is not the day the promotion popup was last shown.
    bool checkPopupTime(int day) const { return day != heroGameState.lastPopupDisplayDay; }
    bool checkPopupPlusVersionTime(int day) const { return day != heroGameState.lastPopupPlusVersionDisplayDay; }
    void resetGameRuns() { heroGameState.gameStartsCounter = 0; }

    /// The log callback: repeats errors in the form "Type: Error\n Condition: ...\n Stack Trace: ...".
    void HandleException(std::string_view condition, std::string_view stackTrace, LogLevel type);

    /// The main camera's transform, or null while the scene has none.
    Transform* CameraMainTransform();

    // Sound: in core/sound/GameManagerScriptSound.cpp -------------------------------------------------------
    // Seven channels (sound sources on this object, so at the listener) and the clips of the bank by name. Each
    // play operation sets its channel's volume from `settings` (0..1) first. The channels and tables exist from
    // LoadSounds on, for the rest of the game; an operation other than the three lazy ones (PlaySoundEffect,
    // PlayMusic, SetMusicTempo) before that throws DeadHandle. A name with no clip in its table plays nothing.

    /// Resource path of the sound bank: a template whose children each carry a Sound.
    static constexpr const char* SOUNDS_PATH = "Audio/Sounds";
    using SoundTable = std::unordered_map<SoundNames, SoundClip>;

    SoundTable AudioEffectsTable;            ///< the bank's Effect entries
    float currentEffectsVolume = 0;          ///< effects volume last pushed to the channels by SetSounds
    float currentMusicVolume = 0;            ///< music volume last pushed to the music channel by SetSounds
    SoundTable AudioMusicsTable;             ///< every other entry of the bank (Music)
    Ref<AudioSource> effectsChannel;         ///< one-shot effects
    Ref<AudioSource> vekkChannel;            ///< one-shots of the hero and its hits
    Ref<AudioSource> musicChannel;           ///< the music track
    Ref<AudioSource> stoneEffectChannel;     ///< the rolling-stone loop
    Ref<AudioSource> immortalEffectChannel;  ///< the indestructibility loop
    Ref<AudioSource> pauseGameChannel;       ///< one-shots heard while all other sound is paused
    Ref<AudioSource> enemyChannel;           ///< one-shots of battle enemies
    int currentPlayingClipNo = 0;            ///< position of the playing track in the playlist
    int stoneNumber = 0;                     ///< stones rolling now: the stone loop's reference count
    bool isFadeOutStoneAudio = false;        ///< the stone loop is fading out
    bool soundsLoaded = false;               ///< LoadSounds has run (the loader scene loads the bank only while false)

    /// Takes a copy of the bank in: it becomes a child of this object (so it lives as long as the game), the seven
    /// channels are added, the tables are filled from its Sound entries and the volumes pushed. Once per game.
    /// A name that comes twice in one table throws ContentError at that entry, leaving the rest out.
    void LoadSounds(Object& sounds);
    /// Copies the bank template SOUNDS_PATH and hands the copy to Instance()'s LoadSounds(sounds).
    void LoadSounds();
    /// Pushes the volumes of `settings` that changed since the last push: effects to the effects, hero, stone and
    /// enemy channels and every Volume3DSoundEffect; music to the music channel. Nothing before LoadSounds.
    void SetSounds();
    /// Every enabled Volume3DSoundEffect takes the effects volume.
    void Set3DSoundObjectVolume();
    /// A one-shot on the effects channel; loads the bank first when there are no channels yet.
    void PlaySoundEffect(SoundNames name);
    /// A one-shot on the effects channel.
    void PlaySound(SoundNames name);
    /// A one-shot on the hero's channel.
    void PlayVekkSound(SoundNames name);
    void PlayHitStoneSound(SoundNames name);
    /// A one-shot on the battle enemy's channel.
    void PlayEnemySound(SoundNames name);
    /// Counts a stone starting (isPlay) or stopping: the loop RollingStone plays while any rolls, and stops (or,
    /// with isFade, fades out over real time) when the last one stops.
    void PlayStoneSound(bool isPlay, bool isFade);
    void PlayStoneImpactSound();
    /// One of Blood1 to Blood4, drawn from the game's random stream.
    void PlayRandomBloodSound();
    /// Starts (replacing what the channel played) or stops the indestructibility loop.
    void PlayImmortalityLoop(bool isPlay);
    /// A one-shot that plays on through PauseAllSounds.
    void PlayPauseSoundEffect(SoundNames name);
    void StopPauseSoundEffect();
    /// Starts a track from its beginning; loads the bank first when there are no channels yet.
    void PlayMusic(SoundNames name, bool loop);
    /// Starts a track looping, `inTime` seconds in.
    void PlayInTimeMusic(SoundNames name, float inTime);
    /// Starts a track looping from a random one of its start markers (from its beginning when it has none).
    void PlayRandomStartMusic(SoundNames name);
    /// Plays the tracks one after another from `startFrom` (the first when that is not a position of the list),
    /// and on round and round: a check every 0.2 s of game time starts the next one once the music has ended.
    /// The check runs for the rest of the game; an empty list only stops the music.
    void PlayMusicPlaylist(std::vector<SoundNames> soundNamesList, int startFrom);
    void StopMusic();
    /// Pauses every channel but the pause channel, until ResumeAllSounds or ResumeOnlyMusic.
    void PauseAllSounds();
    /// Back to pitch 1, then ends the pause.
    void ResumeAllSounds();
    /// Back to pitch 1, drops what the effects and hero channels held paused, then ends the pause.
    void ResumeOnlyMusic();
    /// Pitch of the music, effects, hero and stone channels (1 normal); when there are no channels yet it only
    /// loads the bank.
    void SetMusicTempo(float tempo);
    /// Forgets the stones: none rolling, no fade.
    void ResetGame();

private:
    void onCreate() override;
    void onFrame() override;

    void LoadSettings();
    void LoadLevels();
    void LoadHero();
    void LoadAchivements();
    IMissionsManager* missions();

    // Sound: the two routines of the sound service.
    Routine fadeOutStoneAudio();
    Routine CheckPlayingMusic(std::vector<SoundNames> soundNamesList);

    static inline Ref<GameManagerScript> instance_;

    Ref<AchievementData> achievementsData_;
    std::string nextLoadedScene_;
    /// The level table as the template gives it: the first table, and what a damaged stored one is mended from.
    std::vector<GameLevel> templateLevels_;
    Ref<Camera> mainCamera_;
    LogHook::Subscription logCallback_;
};

}  // namespace zarn
