/*
 * Registers the four mission view components in one call, each under a literal that repeats its
 * class name; a new view type needs its own line here.
 */
#include "progression/missions/RegisterViews.h"

#include "platform/scene/ComponentType.h"
#include "progression/missions/MissionPresentView.h"
#include "progression/missions/MissionRewardRow.h"
#include "progression/missions/MissionRow.h"
#include "progression/missions/MissionView.h"

namespace zarn {

void registerMissionViewComponents() {
    ComponentType::add<MissionRow>("MissionRow");
    ComponentType::add<MissionView>("MissionView");
    ComponentType::add<MissionPresentView>("MissionPresentView");
    ComponentType::add<MissionRewardRow>("MissionRewardRow");
}

}  // namespace zarn
