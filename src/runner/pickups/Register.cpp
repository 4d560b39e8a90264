/*
 * Binds the pickup scripts to the strings under which ComponentType knows them; each string spells
 * its class's name, and content that refers to a component by it stops matching if the string here
 * changes, though the code still compiles.
 */
#include "runner/pickups/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/pickups/BoneCollectScript.h"
#include "runner/pickups/BonusCollectScript.h"
#include "runner/pickups/BonusIconScript.h"
#include "runner/pickups/ButtonImmortality.h"
#include "runner/pickups/MagnetScript.h"
#include "runner/pickups/PowerUpClick.h"

namespace zarn {

void registerRunnerPickupsComponents() {
    ComponentType::add<BoneCollectScript>("BoneCollectScript");
    ComponentType::add<BonusCollectScript>("BonusCollectScript");
    ComponentType::add<MagnetScript>("MagnetScript");
    ComponentType::add<PowerUpClick>("PowerUpClick");
    ComponentType::add<ButtonImmortality>("ButtonImmortality");
    ComponentType::add<BonusIconScript>("BonusIconScript");
}

}  // namespace zarn
