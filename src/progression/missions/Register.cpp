/*
 * Registers MissionsManager under the component name that IMissionsManager declares, so the
 * interface alone decides that name.
 */
#include "progression/missions/Register.h"

#include "core/state/IMissionsManager.h"
#include "platform/scene/ComponentType.h"
#include "progression/missions/MissionsManager.h"

namespace zarn {

void registerProgressionMissionsComponents() { ComponentType::add<MissionsManager>(IMissionsManager::componentName); }

}  // namespace zarn
