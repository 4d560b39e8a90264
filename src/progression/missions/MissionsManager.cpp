/*
 * Turns game events and timed samples into mission progress, and progress into finished, paid or
 * failed missions. Creation loads the catalogue and subscribes the handlers, but nothing counts
 * until UpdateMissions picks the active missions and UpdateMissionEvents sets the flags they need.
 * An event goes from its handler through advance and walk to MissionFinished, which pays,
 * announces and saves; distance, run time and time limits are sampled by routines instead.
 * activeMissions is a copy of the catalogue's pointer list, so it must be renewed after a new pick
 * before the counters run again.
 */
#include "progression/missions/MissionsManager.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/SerializationExtensions.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/content/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferencesStore.h"
#include "progression/missions/IRunClock.h"
#include "progression/missions/MissionPresentView.h"
#include "progression/missions/MissionRewardRow.h"
#include "progression/missions/MissionView.h"
#include "progression/results/WinLevelReward.h"

namespace zarn {

using Kind = Mission::MissionTargets;
using Rule = Mission::MissionFinishConditions;
using State = Mission::MissionStates;
using Records = SerializationExtensions;
using MissionLists = std::vector<std::vector<Mission>>;

namespace {

constexpr const char* distanceRoutineName = "UpdateDistanceRoutine";
constexpr const char* runTimeRoutineName = "UpdateRunTimeRoutine";
constexpr const char* timeLimitRoutineName = "UpdateTimeLimitRoutine";
constexpr const char* rewardTemplatePath = "WinLevelReward";

HeroGameState* hero() {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? &manager->heroGameState : nullptr;
}

bool inScene(std::string_view name) { return world().activeScene().name() == name; }

bool sceneHasMissionPanel() {
    return inScene(Constants::GAME_SCENE_MAINMENU) || inScene(Constants::GAME_SCENE_RUN) ||
           inScene(Constants::GAME_SCENE_VS);
}

}  // namespace

void MissionsManager::describe(Schema<MissionsManager>& s) {
    s.method("UpdateMissions", &MissionsManager::UpdateMissions)
        .method("SaveMission", &MissionsManager::SaveMission)
        .method("UpdateProgressValues", &MissionsManager::UpdateProgressValues);
}

MissionsManager* MissionsManager::live() {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? dynamic_cast<MissionsManager*>(manager->missionsManager.tryGet()) : nullptr;
}

// World::exists() comes first because world() is used right after it. A missing clock and a clock
// whose run is not going both give none, and the callers then skip the sample instead of counting
// a zero.
std::optional<float> MissionsManager::RunClock() {
    if (!World::exists()) return std::nullopt;
    const IRunClock* clock = world().findOfType<IRunClock>();
    if (!clock || !clock->IsRunGoing()) return std::nullopt;
    return clock->RunClockTime();
}

// Waking, loading and saving -------------------------------------------------------------------------------

void MissionsManager::onCreate() {
    // Loading must precede subscribing: the restart handler has no flag in front of it and goes
    // straight to missionsModel, which is null until LoadMissions has made it.
    LoadMissions();
    subscribeToGameEvents();
    listensForRestartGame = true;
}

void MissionsManager::onApplicationPause(bool /*pauseStatus*/) { SaveMission(); }

void MissionsManager::LoadMissions() {
    const bool recorded = !CoreServices::current().store.getString(missionsKey).empty();
    // The fresh catalogue frees the old one, so on a second load activeMissions must not be read
    // until the last line here renews it. SaveMission may run in between because it goes through
    // missionsModel alone.
    missionsModel = std::make_unique<MissionsData>();
    // A record that cannot be read whole is kept aside by the loader, which gives what it could read of it.
    bool salvaged = false;
    std::optional<MissionLists> saved =
        recorded ? Records::LoadFromPlayerPrefs<MissionLists>(missionsKey, &salvaged) : std::nullopt;
    if (!saved) {
        SaveMission();
        spdlog::warn("MissionsData not loaded");
    } else {
        auto& lists = missionsModel->missionsArray;
        if (saved->size() > lists.size())
            spdlog::warn("The saved missions have {} levels, the definitions {}: the levels beyond are dropped",
                         saved->size(), lists.size());
        // The shorter side sets the bound: with 5 saved levels and 4 defined, indices 0 to 3 are
        // taken over; with 3 saved and 5 defined, levels 4 and 5 stay as the definitions have
        // them.
        for (std::size_t i = 0; i < saved->size() && i < lists.size(); ++i) {
            // A whole record takes over the list, its length included. A damaged one is merged by
            // position: if 2 missions of a level of 6 were read, entries 0 and 1 are overwritten
            // and 2 to 5 are kept.
            if (!salvaged) {
                lists[i] = std::move((*saved)[i]);
                continue;
            }
            // What was read of a damaged record replaces only the missions it holds: those lost to the damage
            // stay as the definitions have them.
            for (std::size_t j = 0; j < (*saved)[i].size() && j < lists[i].size(); ++j)
                lists[i][j] = std::move((*saved)[i][j]);
        }
        if (salvaged) SaveMission();
    }
    // Re-picked from the loaded lists by the UpdateMissions that follows creation; until then nothing may point
    // into the lists that were replaced.
    missionsModel->InitActiveMissions();
    activeMissions = missionsModel->activeMissions;
}

MissionLists MissionsManager::savedLists() {
    MissionLists lists = missionsModel->missionsArray;
    for (auto& list : lists)
        for (Mission& mission : list) mission.MeatRewardValue();
    return lists;
}

std::string MissionsManager::savedText() { return Records::XmlSerializeToString(savedLists()); }

void MissionsManager::SaveMission() {
    try {
        CoreServices::current().store.commit({{missionsKey, savedText()}});
    } catch (const Records::WriteError& error) {
        spdlog::error("The missions cannot be saved: {}", error.what());
    }
}

// Picking and subscribing ----------------------------------------------------------------------------------

void MissionsManager::UpdateMissions() {
    missionsModel->InitActiveMissions();
    InitView();
    UpdateMissionEvents();
}

// The handlers stay subscribed for the tracker's life and act only while their flag is set. Turning a flag off
// and on again never drops a handler from an event being raised: when one pickup finishes a meat mission, the
// meat-by-magnet mission counting the same pickup still hears it.
void MissionsManager::subscribeToGameEvents() {
    HeroGameState::OnScore.subscribe(this, [this](float v) { UpdateScore(v); });
    HeroGameState::OnClickedMeatCollect.subscribe(this, [this](int v) { MeatCollect(v); });
    HeroGameState::OnClickedMeatCollect.subscribe(this, [this](int v) { UpdateMeatByMagnet(v); });
    GameManagerScript::OnPowerup.subscribe(this, [this] { UpdatePowerUps(); });
    GameManagerScript::OnScoreBooster.subscribe(this, [this] { UpdateScoreBooster(); });
    GameManagerScript::OnUnbeatableSprinter.subscribe(this, [this] { UpdateUnbeatableSprinter(); });
    GameManagerScript::OnMagnet.subscribe(this, [this] { UpdateMeatMagnet(); });
    GameManagerScript::OnFearlessKiller.subscribe(this, [this] { UpdateFearlessKiller(); });
    HeroGameState::OnUseExtraLife.subscribe(this, [this] { UseExtraLife(); });
    HeroGameState::OnIndestructibility.subscribe(this, [this] { UpdateIndestructibility(); });
    HeroGameState::OnVSPower.subscribe(this, [this] { UpdatePowerVS(); });
    HeroGameState::OnVSWin.subscribe(this, [this] { UpdateWinVS(); });
    GameManagerScript::OnEatSmallVekk.subscribe(this, [this] { EatSmallVekk(); });
    HeroGameState::OnSpendMeat.subscribe(this, [this](int v) { UpdateSpendMeat(v); });
    HeroGameState::OnSlotMachine.subscribe(this, [this] { UpdateSlotMachine(); });
    HeroGameState::OnDeath.subscribe(this, [this] { UpdateDeath(); });
    HeroGameState::OnCollision.subscribe(this, [this] { UpdateCollision(); });
    // The one handler that tests no flag: a restart has to get through even when no mission is
    // active, since it is what revives the failed ones.
    GameManagerScript::OnRestartGame.subscribe(this, [this] { UpdateRestartGame(); });
}

void MissionsManager::UpdateMissionEvents() {
    // Clearing the flags alone would not end these loops: one waiting in its delay tests its flag
    // only afterwards, when AddEvent may have set it again. So each is stopped by name and started
    // anew if still needed.
    stop(timeLimitRoutineName);
    stop(distanceRoutineName);
    stop(runTimeRoutineName);
    for (bool* flag :
         {&listensForScore,         &listensForMeatCollect,  &listensForDistanceChange,     &listensForRunTime,
          &listensForPowerUps,      &listensForScoreBooster, &listensForUnbeatableSprinter, &listensForMeatMagnet,
          &listensForFearlessKille, &listensForExtraLife,    &listensForIndestructibility,  &listensForPowerVS,
          &listensForWinVS,         &listensForEatSmallVekk, &listensForSpendMeat,          &listensForSlotMachine,
          &listensForDeat,          &listensForMeatByMagnet, &listensForCollision,          &listensForTimeLimit})
        *flag = false;
    // Besides LoadMissions this is the one place that renews the copy. walk, UpdateCollision and
    // UpdateTimeLimit read it, so a new pick is invisible to them until here.
    activeMissions = missionsModel->activeMissions;
    for (Mission* mission : activeMissions)
        if (mission->MissionState() == State::active) AddEvent(*mission);
}

// A mission is heard for its rule and for its kind separately. A meat mission under givenTime sets
// listensForTimeLimit and starts the limit's routine, then sets listensForMeatCollect; one with
// Rule::none sets the flag of its kind alone.
void MissionsManager::AddEvent(Mission& mission) {
    if (mission.FinishCondition() == Rule::noCollision) listensForCollision = true;
    if (mission.FinishCondition() == Rule::givenTime && !listensForTimeLimit) {
        listensForTimeLimit = true;
        start(timeLimitRoutineName, timeLimitRoutine());
    }
    // There is no default, so a new kind counts only once it has a case here, a flag that
    // UpdateMissionEvents clears and a handler that walks it.
    switch (mission.MissionTarget()) {
        case Kind::score: listensForScore = true; break;
        case Kind::meat: listensForMeatCollect = true; break;
        case Kind::distance:
            if (!listensForDistanceChange) {
                if (HeroGameState* h = hero()) mission.setProgressStartValue(h->totalDistance);
                listensForDistanceChange = true;
                start(distanceRoutineName, distanceRoutine());
            }
            break;
        case Kind::runTime:
            if (!listensForRunTime) {
                listensForRunTime = true;
                start(runTimeRoutineName, runTimeRoutine());
            }
            break;
        case Kind::powerUps: listensForPowerUps = true; break;
        case Kind::powerUpScoreBooster: listensForScoreBooster = true; break;
        case Kind::powerUpUnbeatableSprinter: listensForUnbeatableSprinter = true; break;
        case Kind::powerupMeatMagnet: listensForMeatMagnet = true; break;
        case Kind::powerupFearlessKiller: listensForFearlessKille = true; break;
        case Kind::extraLife: listensForExtraLife = true; break;
        case Kind::indestructibility: listensForIndestructibility = true; break;
        case Kind::superPowerVS: listensForPowerVS = true; break;
        case Kind::winVS: listensForWinVS = true; break;
        case Kind::eatSmallVekk: listensForEatSmallVekk = true; break;
        case Kind::spendMeat: listensForSpendMeat = true; break;
        case Kind::slotMachine: listensForSlotMachine = true; break;
        case Kind::death: listensForDeat = true; break;
        case Kind::meatByMagnet: listensForMeatByMagnet = true; break;
    }
}

// Runs ---------------------------------------------------------------------------------------------------------

void MissionsManager::UpdateRestartGame() {
    for (Mission* mission : missionsModel->activeMissions) {
        // Must come before InitActiveMissions, which keeps the active missions: that is how a
        // failed one stays in play for the new run.
        if (mission->MissionState() == State::failed) mission->setMissionState(State::active);
        // Progress under a rule belongs to one run. At 30 of 50, a mission with Rule::none enters
        // the new run at 30, a noCollision one at 0.
        if (mission->FinishCondition() != Rule::none) mission->setProgressValue(0);
    }
    missionsModel->InitActiveMissions();
    UpdateView();
    UpdateMissionEvents();
    ShowActiveMissions();
}

// Takes at once the samples the routines would take at their next tick. It can finish and pay a
// mission, which renews the flags, so the second flag is read only after the first count is done.
void MissionsManager::UpdateProgressValues() {
    if (listensForRunTime)
        if (auto time = RunClock()) UpdateRunTime(*time);
    if (listensForDistanceChange)
        if (HeroGameState* h = hero()) UpdateDistance(h->totalDistance);
}

Routine MissionsManager::distanceRoutine() {
    while (listensForDistanceChange) {
        co_await seconds(2);
        if (HeroGameState* h = hero()) UpdateDistance(h->totalDistance);
    }
}

// Without a going run a tick counts nothing but the loop lives on, so it picks up the clock by
// itself once a run is going.
Routine MissionsManager::runTimeRoutine() {
    while (listensForRunTime) {
        co_await seconds(2);
        if (auto time = RunClock()) UpdateRunTime(*time);
    }
}

Routine MissionsManager::timeLimitRoutine() {
    while (listensForTimeLimit) {
        co_await seconds(1);
        if (auto time = RunClock()) UpdateTimeLimit(*time);
    }
}

// Counting -------------------------------------------------------------------------------------------------

template <class Count>
void MissionsManager::walk(Kind kind, Count count) {
    // Finishing changes states only, never the list, so the walk is safe; a copy keeps it so regardless.
    const std::vector<Mission*> missions = activeMissions;
    // Progress is touched only for active missions of the kind, since count is the last test.
    // MissionFinished reaches UpdateMissionEvents, which assigns activeMissions while this loop is
    // running; the copy keeps the iterators good.
    for (Mission* mission : missions)
        if (mission->MissionTarget() == kind && mission->MissionState() == State::active && count(*mission))
            MissionFinished(*mission);
}

// The change is added before the comparison, and reaching the target exactly is enough. Target 10
// at 8 with a change of 3 gives 11 and finishes; the surplus is not carried to another mission.
void MissionsManager::advance(Kind kind, float change) {
    walk(kind, [change](Mission& mission) {
        mission.setProgressValue(mission.ProgressValue() + change);
        return mission.TargetValue() <= mission.ProgressValue();
    });
}

void MissionsManager::UpdateScore(float value) {
    if (listensForScore) advance(Kind::score, value);
}

void MissionsManager::MeatCollect(int increaseValue) {
    if (listensForMeatCollect) advance(Kind::meat, static_cast<float>(increaseValue));
}

void MissionsManager::UpdateDistance(float value) {
    if (!listensForDistanceChange) return;
    walk(Kind::distance, [value](Mission& mission) {
        // The readings are running totals, so only the growth since the last one is added.
        // Progress 100 with start 500 and a reading of 540 gives 140, and the start moves to 540;
        // without that move the next reading would count the same 40 again.
        mission.setProgressValue(mission.ProgressValue() + value - mission.ProgressStartValue());
        mission.setProgressStartValue(value);
        return mission.TargetValue() <= mission.ProgressValue();
    });
}

void MissionsManager::UpdateRunTime(float value) {
    if (!listensForRunTime) return;
    walk(Kind::runTime, [value](Mission& mission) {
        // Set, not added, because the clock already gives the whole time: readings of 2 and then 4
        // leave 4, not 6.
        mission.setProgressValue(value);
        return value >= mission.TargetValue();
    });
}

void MissionsManager::UpdatePowerUps() {
    if (listensForPowerUps) advance(Kind::powerUps, 1);
}
void MissionsManager::UpdateScoreBooster() {
    if (listensForScoreBooster) advance(Kind::powerUpScoreBooster, 1);
}
void MissionsManager::UpdateUnbeatableSprinter() {
    if (listensForUnbeatableSprinter) advance(Kind::powerUpUnbeatableSprinter, 1);
}
void MissionsManager::UpdateMeatMagnet() {
    if (listensForMeatMagnet) advance(Kind::powerupMeatMagnet, 1);
}
void MissionsManager::UpdateFearlessKiller() {
    if (listensForFearlessKille) advance(Kind::powerupFearlessKiller, 1);
}
void MissionsManager::UseExtraLife() {
    if (listensForExtraLife) advance(Kind::extraLife, 1);
}
void MissionsManager::UpdateIndestructibility() {
    if (listensForIndestructibility) advance(Kind::indestructibility, 1);
}
void MissionsManager::UpdatePowerVS() {
    if (listensForPowerVS) advance(Kind::superPowerVS, 1);
}
void MissionsManager::UpdateWinVS() {
    if (listensForWinVS) advance(Kind::winVS, 1);
}
void MissionsManager::EatSmallVekk() {
    if (listensForEatSmallVekk) advance(Kind::eatSmallVekk, 1);
}
void MissionsManager::UpdateSpendMeat(int increaseValue) {
    if (!listensForSpendMeat) return;
    spdlog::info("UpdateSpendMeat {}", increaseValue);
    advance(Kind::spendMeat, static_cast<float>(increaseValue));
}
void MissionsManager::UpdateSlotMachine() {
    if (listensForSlotMachine) advance(Kind::slotMachine, 1);
}
void MissionsManager::UpdateDeath() {
    if (listensForDeat) advance(Kind::death, 1);
}
// The magnet is looked at when the pickup arrives, not when the mission began. With both kinds in
// play, a pickup of 3 with the magnet on adds 3 here and 3 through MeatCollect; with it off, only
// MeatCollect counts.
void MissionsManager::UpdateMeatByMagnet(int increaseValue) {
    HeroGameState* h = hero();
    if (listensForMeatByMagnet && h && h->isMagnetActive)
        advance(Kind::meatByMagnet, static_cast<float>(increaseValue));
}

// Unlike MissionFailed this leaves flags and list alone, so the loop can run over the member
// itself. The failed mission's kind may still be heard, but walk passes over it since it is no
// longer active.
void MissionsManager::UpdateCollision() {
    if (!listensForCollision) return;
    // Quietly: the rows show "Fail" when next refreshed, and the rule stays heard until the next re-subscription.
    for (Mission* mission : activeMissions)
        if (mission->FinishCondition() == Rule::noCollision && mission->MissionState() == State::active)
            mission->setMissionState(State::failed);
}

// The test is strict: with a limit of 60 a reading of 60 still passes and 60.5 fails the mission.
// Failing calls UpdateMissionEvents, which assigns activeMissions, hence the copy.
void MissionsManager::UpdateTimeLimit(float value) {
    if (!listensForTimeLimit) return;
    const std::vector<Mission*> missions = activeMissions;
    for (Mission* mission : missions)
        if (mission->FinishCondition() == Rule::givenTime && mission->MissionState() == State::active &&
            mission->MissionTime() < value)
            MissionFailed(*mission);
}

// Finishing and failing ------------------------------------------------------------------------------------

void MissionsManager::MissionFinished(Mission& mission) {
    // The state changes before the re-subscription, which would otherwise find the mission active
    // and keep its flag on. No successor is picked here: the finished record keeps its place until
    // the next InitActiveMissions.
    missionsModel->MissionFinished(mission);
    UpdateMissionEvents();
    GameManagerScript* manager = GameManagerScript::Instance();
    const int reward = mission.MeatRewardValue();
    if (manager) manager->heroGameState.AddSlotMeats(reward);
    if (sceneHasMissionPanel()) UpdateView();
    showRewardRow(mission);
    showRewardPanel(reward);
    // The meat and the finished mission are stored together: quitting now must neither lose the reward nor leave
    // the mission to be paid again.
    try {
        // Both texts are built before commit is entered, so if either cannot be serialized neither
        // record is written. Without a manager there is no hero record, and the missions go alone.
        if (manager)
            CoreServices::current().store.commit(
                {{GameManagerScript::heroKey, Records::XmlSerializeToString(manager->heroGameState)},
                 {missionsKey, savedText()}});
        else
            SaveMission();
    } catch (const Records::WriteError& error) {
        spdlog::error("The finished mission cannot be saved: {}", error.what());
    }
}

void MissionsManager::MissionFailed(Mission& mission) {
    spdlog::info("Mission Fail: {}", mission.Description());
    mission.setMissionState(State::failed);
    UpdateMissionEvents();
    UpdateView();  // in the scenes that have a mission panel
}

// The template is kept once loaded. With no template or no camera the panel is left out and
// MissionFinished goes on to save, so the reward does not depend on it.
void MissionsManager::showRewardPanel(int reward) {
    if (!missionRewardTemplate_) missionRewardTemplate_ = world().assets().loadTemplate(rewardTemplatePath);
    Camera* camera = Camera::main();
    if (!missionRewardTemplate_ || !camera) return;
    Object& panel = Spawn(missionRewardTemplate_, &camera->object(), glm::vec3(0, 0, 99));
    if (auto* shown = panel.get<WinLevelReward>()) shown->ShowMissionCompleted(static_cast<float>(reward));
}

// The views ------------------------------------------------------------------------------------------------

void MissionsManager::InitView() {
    if (sceneHasMissionPanel()) MissionView::Instance().InitView();
}

void MissionsManager::UpdateView() {
    if (sceneHasMissionPanel()) MissionView::Instance().UpdateView();
}

void MissionsManager::ShowActiveMissions() {
    if (inScene(Constants::GAME_SCENE_RUN)) MissionPresentView::Instance().ShowActiveMissions();
}

void MissionsManager::PrepareRewardRow() { MissionRewardRow::PrepareRewardRow(); }

// Straight to the reward row: asking a scene without a mission panel for one would leave a stray panel there.
void MissionsManager::showRewardRow(Mission& mission) { MissionRewardRow::Instance().ShowReward(mission); }

}  // namespace zarn
