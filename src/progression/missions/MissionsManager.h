#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/IMissionsManager.h"
#include "platform/scene/Schema.h"
#include "progression/missions/MissionsData.h"

namespace zarn {

/// The mission tracker, on the game manager's object, so one tracker lives as long as the game. It owns the
/// catalogue, loads the player's missions from the record "Missions" and writes them back, counts the game
/// events for the kinds and rules of its active missions, finishes and pays missions, fails them on a time limit
/// or a hit, and revives and resets them when a run starts. The mission views read its catalogue.
///
/// The run-time count and the time limit look at the clock of a run being played only: in the menus, in a
/// battle and once the run is over they stand still.
class MissionsManager final : public IMissionsManager {
public:
    /// The key of the saved record.
    static constexpr const char* missionsKey = "Missions";

    static void describe(Schema<MissionsManager>& s);

    /// The tracker on the game manager's object, or null when there is none yet.
    static MissionsManager* live();

    const MissionsData& MissionsModel() const { return *missionsModel; }
    MissionsData& MissionsModel() { return *missionsModel; }
    /// The catalogue's active list as of the last re-subscription.
    const std::vector<Mission*>& ActiveMissions() const { return activeMissions; }

    // Driven by the game manager and the scenes ------------------------------------------------------------
    /// Re-picks the active missions, rebuilds the scene's mission panel and renews the subscriptions.
    void UpdateMissions() override;
    /// Makes sure the reward row exists before the first mission of a run is finished.
    void PrepareRewardRow() override;
    /// Writes the record "Missions" and saves the store.
    void SaveMission() override;
    /// Brings the run-time and distance missions up to date; the mission panel calls it when it shows.
    void UpdateProgressValues();

    /// Reads the record into a fresh catalogue. A record that does not parse is kept aside (under the key +
    /// ".unreadable") and the fresh catalogue is saved over it.
    void LoadMissions();
    /// Drops every subscription and routine and subscribes again for the active missions.
    void UpdateMissionEvents();
    /// Subscribes for one mission's rule and kind.
    void AddEvent(Mission& mission);
    /// A run starts or restarts: failed missions come back, per-run progress restarts, finished ones are replaced.
    void UpdateRestartGame();
    /// Finishes, pays (the hero record and the missions are saved together), announces.
    void MissionFinished(Mission& mission);
    void MissionFailed(Mission& mission);

    // The handlers of the kinds and rules -----------------------------------------------------------------
    void UpdateScore(float value);
    void MeatCollect(int increaseValue);
    void UpdateDistance(float value);
    void UpdateRunTime(float value);
    void UpdatePowerUps();
    void UpdateScoreBooster();
    void UpdateUnbeatableSprinter();
    void UpdateMeatMagnet();
    void UpdateFearlessKiller();
    void UseExtraLife();
    void UpdateIndestructibility();
    void UpdatePowerVS();
    void UpdateWinVS();
    void EatSmallVekk();
    void UpdateSpendMeat(int increaseValue);
    void UpdateSlotMachine();
    void UpdateDeath();
    void UpdateMeatByMagnet(int increaseValue);
    void UpdateCollision();
    void UpdateTimeLimit(float value);

    /// The clock of the run being played (battles left out), or none outside a run.
    static std::optional<float> RunClock();

private:
    void onCreate() override;
    void onApplicationPause(bool pauseStatus) override;

    void InitView();
    void UpdateView();
    void ShowActiveMissions();
    void showRewardRow(Mission& mission);
    /// Counts on each active mission of the kind (`count` says whether it has reached its target) and finishes
    /// those that have.
    template <class Count>
    void walk(Mission::MissionTargets kind, Count count);
    /// Adds `change` to each active mission of the kind.
    void advance(Mission::MissionTargets kind, float change);
    /// The catalogue as the record's lists, every reward looked up.
    std::vector<std::vector<Mission>> savedLists();
    std::string savedText();
    void subscribeToGameEvents();
    void showRewardPanel(int reward);

    Routine distanceRoutine();
    Routine runTimeRoutine();
    Routine timeLimitRoutine();

    std::unique_ptr<MissionsData> missionsModel;
    std::vector<Mission*> activeMissions;

    bool listensForRestartGame = false;
    // Kinds
    bool listensForScore = false;
    bool listensForMeatCollect = false;
    bool listensForDistanceChange = false;
    bool listensForRunTime = false;
    bool listensForPowerUps = false;
    bool listensForScoreBooster = false;
    bool listensForUnbeatableSprinter = false;
    bool listensForMeatMagnet = false;
    bool listensForFearlessKille = false;
    bool listensForExtraLife = false;
    bool listensForIndestructibility = false;
    bool listensForPowerVS = false;
    bool listensForWinVS = false;
    bool listensForEatSmallVekk = false;
    bool listensForSpendMeat = false;
    bool listensForSlotMachine = false;
    bool listensForDeat = false;
    bool listensForMeatByMagnet = false;
    // Rules
    bool listensForCollision = false;
    bool listensForTimeLimit = false;

    Ref<Object> missionRewardTemplate_;
};

}  // namespace zarn
