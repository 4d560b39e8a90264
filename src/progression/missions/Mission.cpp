/*
 * Builds a mission from its definition, looks up its meat reward when first asked, and maps its
 * fields to the names used in the saved record.
 */
#include "progression/missions/Mission.h"

#include "progression/missions/MissionsData.h"

namespace zarn {

// The parameters hide the members of the same names, so the level test reads the argument: level 1
// passed as locked starts unlocked, while level 2 passed as locked stays locked.
Mission::Mission(int id, std::string description, int difficultyLevel, float progressValue, float targetValue,
                 MissionStates missionState, MissionTargets missionTarget, MissionFinishConditions finishCondition,
                 MissionPlacements missionPlacement, float missionTime)
    : id(id),
      difficultyLevel(difficultyLevel),
      progressValue(progressValue),
      targetValue(targetValue),
      missionTime(missionTime),
      missionState(difficultyLevel == 1 ? MissionStates::unlocked : missionState),
      missionTarget(missionTarget),
      finishCondition(finishCondition),
      missionPlacement(missionPlacement),
      description(std::move(description)) {}

int Mission::MeatRewardValue() {
    // Zero doubles as the mark for \"not looked up\", so a reward of 0 is looked up again on each
    // call.
    if (meatRewardValue == 0) meatRewardValue = MissionsData::getMissionMeatReward(difficultyLevel);
    return meatRewardValue;
}

void Mission::describe(RecordSchema<Mission>& s) {
    s.typeName("Mission");
    s.attribute("id", &Mission::id);
    s.member("MissionPlacement", &Mission::missionPlacement);
    s.member("FinishCondition", &Mission::finishCondition);
    s.member("MissionTarget", &Mission::missionTarget);
    s.member("Description", &Mission::description);
    s.member("MissionState", &Mission::missionState);
    s.member("DifficultyLevel", &Mission::difficultyLevel);
    s.member("ProgressValue", &Mission::progressValue);
    s.member("ProgressStartValue", &Mission::progressStartValue);
    s.member("TargetValue", &Mission::targetValue);
    s.member("MissionTime", &Mission::missionTime);
    // Binds the field and not the getter, so a mission saved before its reward was read stores 0
    // and looks it up later.
    s.member("MeatRewardValue", &Mission::meatRewardValue);
}

}  // namespace zarn
