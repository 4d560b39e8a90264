#include "core/Register.h"

#include "core/state/AchievementData.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Register.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCoreComponents() {
    ComponentType::add<GameManagerScript>("GameManagerScript");
    ComponentType::add<AchievementData>("AchievementData");
    registerCoreUiComponents();
}

}  // namespace zarn
