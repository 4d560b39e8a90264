/*
 * Ties each component class of the enemies folder to the string it is looked up by.
 */
#include "runner/enemies/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/enemies/BoneTunnelScript.h"
#include "runner/enemies/EatEnemyScript.h"
#include "runner/enemies/EnemyChasingController.h"
#include "runner/enemies/EnemyRunnerController.h"
#include "runner/enemies/GeiserScript.h"
#include "runner/enemies/PterodactylController.h"
#include "runner/enemies/PterodactylFollowController.h"
#include "runner/enemies/StoneScript.h"
#include "runner/enemies/Wasps.h"

namespace zarn {

void registerRunnerEnemiesComponents() {
    // Content names components by these strings, so changing one cuts off the content that uses
    // it, even if the class keeps its name. A new component needs its include above and a line
    // here.
    ComponentType::add<EnemyChasingController>("EnemyChasingController");
    ComponentType::add<PterodactylController>("PterodactylController");
    ComponentType::add<PterodactylFollowController>("PterodactylFollowController");
    ComponentType::add<EnemyRunnerController>("EnemyRunnerController");
    ComponentType::add<EatEnemyScript>("EatEnemyScript");
    ComponentType::add<GeiserScript>("GeiserScript");
    ComponentType::add<StoneScript>("StoneScript");
    ComponentType::add<Wasps>("Wasps");
    ComponentType::add<BoneTunnelScript>("BoneTunnelScript");
}

}  // namespace zarn
