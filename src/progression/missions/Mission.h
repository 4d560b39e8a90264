#pragma once

#include <string>

#include "platform/scene/EnumNames.h"
#include "platform/storage/RecordSchema.h"

namespace zarn {

/// One mission: a small goal pursued across runs (its kind, its target and an extra rule on how it must be
/// reached), its progress and the meat it pays. The definitions come from the asset "XmlData/Missions"; the
/// player's copies, with state and progress, are saved in the record "Missions" in the same form.
class Mission {
public:
    enum class MissionStates { locked = 0, unlocked = 1, active = 2, finished = 3, disabled = 4, failed = 5 };
    /// Where the mission is meant to be played; kept, but nothing depends on it.
    enum class MissionPlacements { campaignMode = 0, endlessMode = 1, anyRunMode = 2, vsMode = 3, anywhere = 4 };
    /// The extra rule: within one run, within `MissionTime()` seconds of a run, no rule, or without a hit.
    enum class MissionFinishConditions { singleRun = 0, givenTime = 1, none = 2, noCollision = 3 };
    /// Every mission pays meat; the other value is kept for the records' sake.
    enum class MissionRewardType { meats = 0, other = 1 };
    /// The mission's kind: which game event advances it.
    enum class MissionTargets {
        score = 0,                      ///< the score of a won story level
        meat = 1,                       ///< meat picked up
        distance = 2,                   ///< distance run
        runTime = 3,                    ///< time of the current run
        powerUps = 4,                   ///< any of the four power-up pickups
        powerUpScoreBooster = 5,        ///< score-booster pickups
        powerUpUnbeatableSprinter = 6,  ///< unbeatable-sprinter pickups
        powerupMeatMagnet = 7,          ///< meat-magnet pickups
        powerupFearlessKiller = 8,      ///< fearless-killer pickups
        extraLife = 9,                  ///< extra lives used
        indestructibility = 10,         ///< indestructibility used
        superPowerVS = 11,              ///< the battle super power used
        winVS = 12,                     ///< battles won
        eatSmallVekk = 13,              ///< small animals eaten
        spendMeat = 14,                 ///< meat spent
        slotMachine = 15,               ///< slot-machine tickets spent
        death = 16,                     ///< deaths
        meatByMagnet = 17               ///< meat picked up while the magnet is on
    };
    static constexpr int kindCount = 18;

    /// Difficulty 1, no description, everything else 0 (the reader's starting point).
    Mission() = default;
    /// A mission as the catalogue makes it from a definition; a level-1 mission starts `unlocked`, whatever
    /// `missionState` says. The start value and the reward stay 0.
    Mission(int id, std::string description, int difficultyLevel, float progressValue, float targetValue,
            MissionStates missionState, MissionTargets missionTarget, MissionFinishConditions finishCondition,
            MissionPlacements missionPlacement, float missionTime);

    /// The mission's number in the definitions.
    int id = 0;

    MissionPlacements MissionPlacement() const { return missionPlacement; }
    MissionFinishConditions FinishCondition() const { return finishCondition; }
    void setFinishCondition(MissionFinishConditions value) { finishCondition = value; }
    MissionTargets MissionTarget() const { return missionTarget; }
    void setMissionTarget(MissionTargets value) { missionTarget = value; }
    const std::string& Description() const { return description; }
    void setDescription(std::string value) { description = std::move(value); }
    MissionStates MissionState() const { return missionState; }
    void setMissionState(MissionStates value) { missionState = value; }
    /// Counted from 1: selects the catalogue list and the reward.
    int DifficultyLevel() const { return difficultyLevel; }
    void setDifficultyLevel(int value) { difficultyLevel = value; }
    /// Progress so far, in the unit of the kind (meat, metres, seconds, times).
    float ProgressValue() const { return progressValue; }
    void setProgressValue(float value) { progressValue = value; }
    /// For distance missions: the lifetime distance at the last count.
    float ProgressStartValue() const { return progressStartValue; }
    void setProgressStartValue(float value) { progressStartValue = value; }
    /// The progress at which the mission is finished.
    float TargetValue() const { return targetValue; }
    void setTargetValue(float value) { targetValue = value; }
    /// For `givenTime` missions: the seconds of a run within which the target must be reached.
    float MissionTime() const { return missionTime; }
    void setMissionTime(float value) { missionTime = value; }
    /// The meat paid on finishing: the reward table's value for the difficulty level, stored in the record on
    /// first read (0 means not looked up yet).
    int MeatRewardValue();
    void setMeatRewardValue(int value) { meatRewardValue = value; }

    /// The saved form: attribute "id", then the elements in the order of the properties above.
    static void describe(RecordSchema<Mission>& s);

private:
    int difficultyLevel = 1;
    float progressValue = 0;
    float targetValue = 0;
    float progressStartValue = 0;
    float missionTime = 0;
    MissionStates missionState = MissionStates::locked;
    MissionTargets missionTarget = MissionTargets::score;
    MissionFinishConditions finishCondition = MissionFinishConditions::singleRun;
    MissionPlacements missionPlacement = MissionPlacements::campaignMode;
    int meatRewardValue = 0;
    std::string description;
};

template <>
inline const EnumNames<Mission::MissionStates> enumNames<Mission::MissionStates>{
    {"locked", Mission::MissionStates::locked},     {"unlocked", Mission::MissionStates::unlocked},
    {"active", Mission::MissionStates::active},     {"finished", Mission::MissionStates::finished},
    {"disabled", Mission::MissionStates::disabled}, {"failed", Mission::MissionStates::failed}};

template <>
inline const EnumNames<Mission::MissionPlacements> enumNames<Mission::MissionPlacements>{
    {"campaignMode", Mission::MissionPlacements::campaignMode},
    {"endlessMode", Mission::MissionPlacements::endlessMode},
    {"anyRunMode", Mission::MissionPlacements::anyRunMode},
    {"vsMode", Mission::MissionPlacements::vsMode},
    {"anywhere", Mission::MissionPlacements::anywhere}};

template <>
inline const EnumNames<Mission::MissionFinishConditions> enumNames<Mission::MissionFinishConditions>{
    {"singleRun", Mission::MissionFinishConditions::singleRun},
    {"givenTime", Mission::MissionFinishConditions::givenTime},
    {"none", Mission::MissionFinishConditions::none},
    {"noCollision", Mission::MissionFinishConditions::noCollision}};

template <>
inline const EnumNames<Mission::MissionTargets> enumNames<Mission::MissionTargets>{
    {"score", Mission::MissionTargets::score},
    {"meat", Mission::MissionTargets::meat},
    {"distance", Mission::MissionTargets::distance},
    {"runTime", Mission::MissionTargets::runTime},
    {"powerUps", Mission::MissionTargets::powerUps},
    {"powerUpScoreBooster", Mission::MissionTargets::powerUpScoreBooster},
    {"powerUpUnbeatableSprinter", Mission::MissionTargets::powerUpUnbeatableSprinter},
    {"powerupMeatMagnet", Mission::MissionTargets::powerupMeatMagnet},
    {"powerupFearlessKiller", Mission::MissionTargets::powerupFearlessKiller},
    {"extraLife", Mission::MissionTargets::extraLife},
    {"indestructibility", Mission::MissionTargets::indestructibility},
    {"superPowerVS", Mission::MissionTargets::superPowerVS},
    {"winVS", Mission::MissionTargets::winVS},
    {"eatSmallVekk", Mission::MissionTargets::eatSmallVekk},
    {"spendMeat", Mission::MissionTargets::spendMeat},
    {"slotMachine", Mission::MissionTargets::slotMachine},
    {"death", Mission::MissionTargets::death},
    {"meatByMagnet", Mission::MissionTargets::meatByMagnet}};

}  // namespace zarn
