#include "core/Register.h"

#include "core/sound/Sound.h"
#include "core/sound/Volume3DSoundEffect.h"
#include "core/state/AchievementData.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Register.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCoreComponents() {
    ComponentType::add<GameManagerScript>("GameManagerScript");
    ComponentType::add<AchievementData>("AchievementData");
    ComponentType::add<Sound>("Sound");
    ComponentType::add<Volume3DSoundEffect>("Volume3DSoundEffect");
    registerCoreUiComponents();
}

}  // namespace zarn
