/*
 * Adds the five result and reward components to the component types, each under its class name
 * written out as text. The strings stand apart from the classes, so renaming a class leaves its
 * registered name unchanged.
 */
#include "progression/results/Register.h"

#include "platform/scene/ComponentType.h"
#include "progression/results/RewardCrystalInfo.h"
#include "progression/results/RewardInfo.h"
#include "progression/results/RewardInfoScript.h"
#include "progression/results/ScoreDialogScript.h"
#include "progression/results/WinLevelReward.h"

namespace zarn {

void registerProgressionResultsComponents() {
    ComponentType::add<ScoreDialogScript>("ScoreDialogScript");
    ComponentType::add<WinLevelReward>("WinLevelReward");
    ComponentType::add<RewardInfoScript>("RewardInfoScript");
    ComponentType::add<RewardCrystalInfo>("RewardCrystalInfo");
    ComponentType::add<RewardInfo>("RewardInfo");
}

}  // namespace zarn
