/*
 * Binds the component classes of the achievement table and the scores scene to their names in one
 * call, so that they can be found by name afterwards.
 */
#include "progression/achievements/Register.h"

#include "platform/scene/ComponentType.h"
#include "progression/achievements/AchievementRow.h"
#include "progression/achievements/AchievementsTableGenerator.h"
#include "progression/achievements/BlinksManager.h"
#include "progression/achievements/BoneMedal.h"
#include "progression/achievements/GetPrize.h"
#include "progression/achievements/ScoreController.h"
#include "progression/achievements/ScoreGUI.h"
#include "progression/achievements/TableAnimator.h"
#include "progression/achievements/TableSlider.h"

namespace zarn {

// Each string repeats its class name exactly. TableGenerator has no entry because it is a class
// template; the table is registered through its concrete subclass, AchievementsTableGenerator.
void registerProgressionAchievementsComponents() {
    ComponentType::add<AchievementRow>("AchievementRow");
    ComponentType::add<AchievementsTableGenerator>("AchievementsTableGenerator");
    ComponentType::add<BlinksManager>("BlinksManager");
    ComponentType::add<BoneMedal>("BoneMedal");
    ComponentType::add<GetPrize>("GetPrize");
    ComponentType::add<ScoreController>("ScoreController");
    ComponentType::add<ScoreGUI>("ScoreGUI");
    ComponentType::add<TableAnimator>("TableAnimator");
    ComponentType::add<TableSlider>("TableSlider");
}

}  // namespace zarn
