#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Constants.h"
#include "core/state/ScoreInfo.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Event.h"
#include "platform/scene/Handle.h"
#include "platform/storage/RecordSchema.h"

namespace zarn {

struct GameLevel;
class IRunListener;

/// The player's whole state in one record, saved under the key "HeroGameState": the progress kept between runs
/// (wallets, consumables, power-up states, ability levels, statistics, the collection, reward and popup flags)
/// and the state of the run being played (life, bars, score, distance, hit protection). The game manager owns the
/// one instance. Its operations carry the rules of a run (HeroGameStateRun.cpp) and of the wallet and rewards
/// (HeroGameStateWallet.cpp); callers save it through the game manager.
///
/// Kinds of member: "run" is the current run's, reset when a run starts; "stat" only grows. The run members that
/// are saved are reset right after loading, so a saved run never continues.
class HeroGameState {
public:
    enum class HeroStates {
        alive = 0,
        dead = 1,
        win = 2,
        deadRun = 3,                ///< the run bar emptied in a chase or escape level
        endlessLevelChangeRun = 4,  ///< the rage bar filled in endless mode
    };
    /// Double jump, tough skin and time slow.
    enum class PowerUpState { off = 0, limited = 1, unlimited = 2 };

    using MissionIntAction = std::function<void(int value)>;
    using MissionFloatAction = std::function<void(float value)>;
    using MissionAction = std::function<void()>;

    // The record ------------------------------------------------------------------------------------------
    HeroStates currentState = HeroStates::alive;           ///< run; not saved
    int currentLifePoints = 0;                             ///< run; 0..10
    int initialLifePoints = Constants::initialLifePoints;  ///< 3..10, life at run start
    float rageBarValue = 0;                                ///< run; normally 0..100
    float runBarValue = 0;                                 ///< run; 0..100, 30 from the first run reset
    float currentScore = 0;                                ///< run
    float currentDistance = 0;                             ///< run; world units
    float totalScore = 0;                                  ///< stat
    float totalDistance = 0;                               ///< stat
    float levelDeaths = 0;                                 ///< run
    float totalDeaths = 0;                                 ///< stat
    int levelMeatsCollected = 0;                           ///< run; not saved
    int totalMeatsCollected = 0;                           ///< stat: all meat ever gained
    int meatsSpent = 0;                                    ///< stat
    int friendsInvited = 0;                                ///< stat
    int trophiesCollected = 0;                             ///< stat: collection objects caught
    int vsEnemiesKilled = 0;                               ///< stat: battles won
    int perfectLevels = 0;                                 ///< stat: levels first finished without a hit
    int bossesKilled = 0;                                  ///< stat
    int levelsFinished = 0;                                ///< stat: levels completed for the first time
    int fastFinishedLevels = 0;                            ///< stat: levels finished under 100 s
    int indestructibilityCount = 0;                        ///< uses owned
    int superAttackCount = 0;                              ///< battle super-attack (VS power) uses owned
    int extraLifeCount = 0;
    int lotsCount = 0;  ///< slot-machine tickets
    float bestEndlessDistance = 0;
    float bestEndlessScore = 0;
    int loginDay = 0;            ///< stored; no rule reads or changes it
    int lastLoginDayReward = 0;  ///< day of the year (1..366) of the last daily reward
    PowerUpState doubleJumpState = PowerUpState::off;
    PowerUpState toughSkinState = PowerUpState::off;
    PowerUpState timeSlowState = PowerUpState::off;
    int doubleJumpCount = 0;  ///< uses left while limited
    int toughSkinCount = 0;
    int timeSlowCount = 0;
    int lastPopupDisplayDay = -1;             ///< day of the month of the last promotion popup; -1 none
    int lastPopupPlusVersionDisplayDay = -1;  ///< the same for the plus-edition popup
    int gameStartsCounter = 0;                ///< app starts, counted up to 5
    bool vsTutorialShownFirstTime = true;     ///< the battle tutorial is still to be shown
    bool vsPowerTutorialWasShown = false;
    bool tutorialIndestructibilityShown = false;
    bool tutorialDoubleJumpShown = false;
    bool tutorialToughSkinShown = false;
    bool tutorialTimeSlowShown = false;
    bool likeVekkFBPage = false;  ///< the social prizes taken, one per social page
    bool likeQuorvelFBPage = false;
    bool followQuorvelTwitterPage = false;
    bool visitQuorvelPage = false;
    bool subscribeQuorvelYT = false;
    bool visitIndiegogoPage = false;
    /// Per-record callbacks (the currency bar's), raised by the wallet operations; not saved.
    MissionAction OnDiamondsCountChanged;
    MissionAction OnDiamondsBuyFailed;
    MissionAction OnCurrentMeatCollectedChanched;
    bool isMagnetActive = false;  ///< run; not saved
    /// Collection objects owned, indexed by Constants::collectionObjects.
    std::vector<bool> collectionObject = std::vector<bool>(Constants::collectionObjectsCount, false);
    int lastCollectionObjectUnlocked = -1;  ///< -1 none
    bool newVekkUnlocked = false;           ///< a new hero stage waits in the cave
    bool isFBLoginPrizeRecived = false;
    bool friendInvitePrizeRecived = false;  ///< stored; no rule reads or changes it
    bool isSingUpToNewsletter = false;
    long long beginTime = 0;  ///< start of the free-ticket countdown: day of month × 86400 + h × 3600 + m × 60 + s
    long long initSecondsLeft = 0;  ///< length of that countdown when it started, seconds
    int startedSlotMachine = 0;
    bool addedLots = false;
    bool firstStartSlotMachine = true;
    bool usedLots = false;
    bool isAdvertisementAllowed = true;
    int currentAdCounter = 0;  ///< stat: full-screen adverts asked for
    int magnetLevel = 0;       ///< the five ability levels, 0..8 each
    int scoreBoosterLevel = 0;
    int vsPowerLevel = 0;
    int fearlessKillerLevel = 0;
    int unbeatableSprinterLevel = 0;
    int hitsToAvoid = 0;          ///< run; not saved: hits that tough skin still absorbs
    bool collectPattern = false;  ///< run; not saved: inside a meat-collect pattern, eaten meat fills no bar
    bool showRateDialog = true;
    int lastLevelRateShowed = 0;
    bool tutorialNewControlsDisplayed = false;

    static constexpr int maxAbilityLevel = 8;

    /// Mends what a stored record may hold that the game cannot use: a collection of another length than
    /// nine, ability levels outside 0 to 8, numbers that are not finite. Each is logged as a warning.
    void repair();

    static void describe(RecordSchema<HeroGameState>& s);

    // Static events, counted by the mission tracker ----------------------------------------------------------
    static inline Event<int> OnClickedMeatCollect;  ///< meat picked up in a run: the amount counted
    static inline Event<int> OnSpendMeat;           ///< meat spent: the cost
    static inline Event<float> OnScore;             ///< a level's score reported at its end
    static inline Event<> OnUseExtraLife;
    static inline Event<> OnIndestructibility;
    static inline Event<> OnSlotMachine;
    static inline Event<> OnVSPower;
    static inline Event<> OnVSWin;
    static inline Event<> OnDeath;
    static inline Event<> OnCollision;  ///< a hit that was not absorbed
    static inline Event<> OnLifePointsChange;

    // Run rules (HeroGameStateRun.cpp) --------------------------------------------------------------------
    /// A fresh run: full life, empty rage bar, run bar at 30, no score, no hit protection.
    void ResetLevel();
    /// The runner scene continues a run after a battle: run bar at 30, alive.
    void ResetLevelBetweenBigBossFight();
    void Resurrect();
    void NextEndlessLevel(int endlessDifficultyLevel);
    /// The hero moved `distance` world units this frame at horizontal `speed` (units a second).
    void AddDistance(float distance, float speed);
    void AddRageBarValue(float rage);
    void AddRunBarValue(float rage);
    /// The hero touched an obstacle (or ate meat, "BoneCollect"), by its tag.
    void GetHit(std::string_view tag);
    /// Life changes by `value`, kept within 0 to 10.
    void AddLifePoint(int value);
    void Death();
    void collectMeats(int increaseValue);
    void SetScoreBoosterActive(bool active) { scoreBoosterActive = active; }
    void MissionScore();
    /// The level being played, from the game manager; null when there is none.
    GameLevel* CurrentLevel() const;
    /// Ends a story level that was won after `Time` seconds: records it in the level table and the statistics,
    /// adds the time bonus and gives the result. Saves nothing.
    ScoreInfo Win(float Time, bool isBossLevel);
    /// Ends an endless run: keeps its best distance and score, and saves the game.
    ScoreInfo GameOverEndless(float time);
    void AddVsEnemiesKilled();
    void AddBossesKilled() { ++bossesKilled; }

    // Wallet and rewards (HeroGameStateWallet.cpp) ----------------------------------------------------------
    int CurrentMeatsCollected() const { return meats_; }
    /// Stores a different value and calls OnCurrentMeatCollectedChanched.
    void setCurrentMeatsCollected(int meats);
    int DiamondsCount() const { return diamonds_; }
    /// Stores a different value and calls OnDiamondsCountChanged.
    void setDiamondsCount(int diamonds);
    bool FirstAppStart() const { return firstAppStart_; }
    void setFirstAppStart(bool firstStart) { firstAppStart_ = firstStart; }

    bool BuyForTheMeats(int costInMeats);
    bool BuyForDiamonds(int cost);
    void AddDiamonds(int count);
    /// Meat given outside a run (prizes, rewards): no score, no mission event.
    void AddSlotMeats(int meat);

    void AddSlotIndestructibility(int num) { indestructibilityCount += num; }
    void AddSlotSuperAttack(int num) { superAttackCount += num; }
    void AddSlotExtraLife(int num) { extraLifeCount += num; }
    void AddLots(int num) { lotsCount += num; }
    void decreaseLots();
    void resetLotsCounts() { lotsCount = 0; }
    void UseExtraLife();
    void DecreaseSlotSuperAttack();
    void SetIndestructibility(bool val);
    bool isIndestructibilityWorking() const { return indestructibilityWorking; }

    void enableDoubleJump() { doubleJumpState = PowerUpState::unlimited; }
    void enableToughSkin() { toughSkinState = PowerUpState::unlimited; }
    void enableTimeSlow() { timeSlowState = PowerUpState::unlimited; }
    bool shouldDoubleJumpBeActive() const { return isActive(doubleJumpState, doubleJumpCount); }
    bool shouldToughtSkinBeActive() const { return isActive(toughSkinState, toughSkinCount); }
    bool shouldTimeSlowBeActive() const { return isActive(timeSlowState, timeSlowCount); }
    bool addInitialLifePoint(int count);
    void setInitialLifePoints(int points) { initialLifePoints = points; }
    void resetAllAbilitiesLevels();

    void catchCollectionObject(Constants::collectionObjects collection);
    void setCollectionCount(int number) { lastCollectionObjectUnlocked = number; }
    void setNewVekkUnlocked(bool state) { newVekkUnlocked = state; }

    /// Today (the local date) has no daily reward yet.
    bool DailyRewardAvaiable() const;
    /// One diamond, today marked as rewarded, and the record saved.
    void ReceiveLoginReward();
    /// Sets the flag of a social prize (0 to 5), gives one diamond and saves the record.
    void reciveSocialPrize(int prize);
    void disableAdvertisement() { isAdvertisementAllowed = false; }
    void increaseAdCounter() { ++currentAdCounter; }
    void addFriends(int count) { friendsInvited += count; }
    void singUpToNewsletter() { isSingUpToNewsletter = true; }

private:
    static bool isActive(PowerUpState state, int count) {
        return state == PowerUpState::unlimited || (state == PowerUpState::limited && count > 0);
    }
    static void call(const MissionAction& callback) {
        if (callback) callback();
    }
    /// The runner scene's run controller, looked up again when the one held is gone; null outside a run.
    IRunListener* runController();
    static int todayOfYear();
    /// Saves the game manager's hero record (this one) where an operation saves by itself.
    static void saveThroughManager();

    int meats_ = 0;     ///< the meat wallet
    int diamonds_ = 0;  ///< the diamond wallet
    bool firstAppStart_ = true;
    bool perfectLevel = true;               ///< run: no hit taken yet
    Ref<Component> runController_;          ///< The run controller, as the component it also is.
    bool scoreBoosterActive = false;        ///< run: a single meat counts double
    bool indestructibilityWorking = false;  ///< run: hits are ignored
};

template <>
inline const EnumNames<HeroGameState::HeroStates> enumNames<HeroGameState::HeroStates>{
    {"alive", HeroGameState::HeroStates::alive},
    {"dead", HeroGameState::HeroStates::dead},
    {"win", HeroGameState::HeroStates::win},
    {"deadRun", HeroGameState::HeroStates::deadRun},
    {"endlessLevelChangeRun", HeroGameState::HeroStates::endlessLevelChangeRun}};

template <>
inline const EnumNames<HeroGameState::PowerUpState> enumNames<HeroGameState::PowerUpState>{
    {"off", HeroGameState::PowerUpState::off},
    {"limited", HeroGameState::PowerUpState::limited},
    {"unlimited", HeroGameState::PowerUpState::unlimited}};

}  // namespace zarn
