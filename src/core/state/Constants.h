#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace zarn {

/// The names, numbers and small tables that several parts of the game share. The constants never change; the
/// statics are set when the program starts, and only `BONE_COLLECT_VALUE` changes while it runs (the level
/// spawner sets it for each level, and each endless level shrinks it).
struct Constants {
    // Scenes ------------------------------------------------------------------------------------------------
    static constexpr const char* GAME_SCENE_SPLASHSCREEN = "SplashScreenScene";  ///< the first scene
    static constexpr const char* GAME_SCENE_LOADING = "LoadScene";               ///< the loader between any two scenes
    static constexpr const char* GAME_SCENE_MAINMENU = "MainMenuScene";
    static constexpr const char* GAME_SCENE_RUN = "RunnerScene";
    static constexpr const char* GAME_SCENE_VS = "VSScene";
    static constexpr const char* GAME_SCENE_CAVE = "CaveScene";
    static constexpr const char* GAME_SCENE_STORE = "ShopScene";
    static constexpr const char* GAME_SCENE_SCORES = "ScoresScene";
    static constexpr const char* GAME_SCENE_SLOTMACHINE = "SlotMachine";
    static constexpr const char* GAME_SCENE_INTRO = "IntroGameScene";
    static constexpr const char* GAME_SCENE_OUTRO = "OutroGameScene";
    static constexpr const char* GAME_SCENE_TUTORIALS = "TutorialsScene";

    // Resource paths --------------------------------------------------------------------------------------
    static constexpr const char* LoadLevelsPath = "Levels/Level";            ///< + story level number
    static constexpr const char* EndlessLevelsPath = "EndlessLevels/Level";  ///< + endless level number
    static constexpr const char* EndlessSpawnerPath = "EndlessLevels/EndlessSpawner";
    static constexpr const char* EndlessPatternsPath = "EndlessLevels/PatternMiddleEndless";
    static constexpr const char* LoadPatternsCollectMeat = "Patterns/PatternsCollectMeat/PatternCollectMeat";
    static constexpr const char* LoadPatternsFearlessKiller = "Patterns/PatternsFearlessKiller";
    static constexpr const char* LoadVSHeroPath = "HeroStates/VS_ZarnState";
    static constexpr const char* missionsPath = "XmlData/Missions";

    /// The data version the mission tracker compares its stored missions with.
    static constexpr const char* BUNDLE_VERSION = "1.0";
    /// Store pages of the game itself, of its plus edition and of the maker's other game: keys of the game's
    /// addresses file (platform Addresses), where the addresses themselves are set.
    static constexpr const char* LINK_MARKET = "RatingPage";
    static constexpr const char* LINK_VERSION_PLUS = "PlusEditionPage";
    static constexpr const char* LINK_PROMO_APP = "SiblingGamePage";

    // Numbers ---------------------------------------------------------------------------------------------
    /// Last levels of the three hero-stage ranges.
    static constexpr int ZARN_STATE_RANGE_1 = 18;
    static constexpr int ZARN_STATE_RANGE_2 = 36;
    static constexpr int ZARN_STATE_RANGE_3 = 63;
    /// Battle bar types.
    static constexpr int VS_TYPE_POWER_BAR = 1;
    static constexpr int VS_TYPE_CENTER_BAR = 2;

    static constexpr float backgroundTileWidth = 20.48f;  ///< world units
    static constexpr float GameButtonSize = 1.5f;
    static constexpr float GameButtonClickableHeight = 0.24f;
    static constexpr float OutsidePlatformWidth = 0.72f;  ///< a platform's end piece, world units
    static constexpr float MiddlePlatformWidth = 1.525f;  ///< a platform's middle piece, world units
    static constexpr float DestroyBoundaryX = 20;
    static constexpr float MaxY = 40;
    static constexpr int maxLevelCount = 999;
    static constexpr int EscapePlatfromLength = 30;

    static constexpr float initialRageBarValue = 0;
    static constexpr float initialRunBarValue = 30;
    static constexpr int initialLifePoints = 3;
    static constexpr int maxLifePoints = 10;
    static constexpr float distanceRageBarChangeFactor = 0.05f;  ///< rage bar per distance unit
    static constexpr float distanceRunBarChangeFactor = 0.05f;   ///< run bar per distance unit
    static constexpr float meatPoints = 10;                      ///< score per meat pick-up
    static constexpr float bonusSecondsCount = 60;  ///< seconds over the time limit that still earn a bonus
    static constexpr float maxTimeBonus = 1000;
    static constexpr float MiddleScoreLimit = 0.6f;      ///< share of the score limit for two canines
    static constexpr float FastFinishedLevelTime = 100;  ///< seconds
    static constexpr float SlowTimeLength = 10;          ///< seconds
    static constexpr float SlowTimeRechargeTime = 15;    ///< seconds
    static constexpr float ToughSkinRechargeTime = 15;   ///< seconds
    static constexpr float magnetProbability = 0.01f;
    static constexpr float scoreBoosterProbability = 0.01f;
    static constexpr float fearlessKillerProbability = 0.01f;
    static constexpr float unbeatableSprinterProbability = 0.01f;
    static constexpr float lifePointProbability = 0.02f;
    static constexpr float boostersBaseDuration = 6;        ///< seconds; the magnet adds its ability level
    static constexpr float indestructibilityDuration = 15;  ///< seconds
    static constexpr float timeBetweenAds = 1;

    /// Bar gain per meat piece eaten.
    static inline float BONE_COLLECT_VALUE = 5;
    /// Bounds, in seconds, of the random time after which a level's collection object is placed.
    static inline std::array<float, 2> bonusPrefabTimes{20, 60};
    /// Meat for a finished level; see GetLevelFinishedMeatsBonus.
    static inline std::array<int, 45> LevelsBonusArray{
        100,  100,   100,   100,   150,   150,   300,   400,   500,   600,   600,   700,   800,   900,   1000,
        1100, 1250,  1500,  1750,  2000,  2250,  2500,  3000,  3500,  4000,  4500,  5000,  6000,  7000,  8000,
        9000, 10000, 11000, 12000, 13000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 50000};
    /// Meat for the first perfect run of a level.
    static inline int perfectLevelReward = 500;
    static inline int LEVELS_NO = 63;
    /// Start times, in seconds, of the marked places in the music "menuMusic_1" and in "runnerSceneMusic_1".
    static inline std::array<float, 3> musicMarkers1{0, 15.87f, 47.936f};
    static inline std::array<float, 3> musicMarkers2{0, 21.146f, 56.454f};

    static inline glm::vec3 heroStandardInitialPosition{-7.5f, 1, 0};
    static inline glm::vec3 heroEscapeInitialPosition{-6, 1, 0};
    static inline glm::vec3 enemyChasingInitialPosition{-15, 1, 0};
    static inline glm::vec3 enemyChasingCutScene1Init{-30, 1, 0};
    static inline glm::vec3 enemyEscapingInitialPosition{1, 1, 0};

    /// The collection objects, indexing HeroGameState::collectionObject and collectionObjectsLevels.
    enum class collectionObjects {
        COLLECTION_EGG = 0,
        COLLECTION_DIAMOND = 1,
        COLLECTION_BIG_BONE = 2,
        COLLECTION_FANG = 3,
        COLLECTION_FEATHER = 4,
        COLLECTION_LEAFS = 5,
        COLLECTION_AMMONITE = 6,
        COLLECTION_SHELL = 7,
        COLLECTION_RUBY = 8,
    };
    static constexpr int collectionObjectsCount = 9;
    /// The two levels in which each collection object can appear.
    static inline std::array<std::array<int, 2>, collectionObjectsCount> collectionObjectsLevels{
        {{3, 4}, {8, 9}, {12, 13}, {16, 17}, {23, 24}, {32, 33}, {39, 40}, {48, 49}, {59, 60}}};

    // Functions -------------------------------------------------------------------------------------------
    /// Seconds as "m:ss", rounded to whole seconds (halves away from zero): 75.6 gives "1:16", 119.7 "2:00".
    static std::string TimeToString(float time);
    /// The meat bonus for finishing level `levelNumber` (1 to 43 are in the table, two places on from the
    /// level's own); any other gives 100, with the warning "Wrong level number" when it is no level at all.
    static int GetLevelFinishedMeatsBonus(int levelNumber);
    /// How much an obstacle moves the run bar of a chase or escape level, by its exact tag. An unknown tag logs
    /// an error and gives 0.
    static float getChaseBarChangeValue(std::string_view tag);
    /// A random marked start time of the musics with markers (drawn from the game's random stream); 0 for
    /// any other sound.
    static float GetRandomSoundMarkerTime(std::string_view soundName);
};

}  // namespace zarn
