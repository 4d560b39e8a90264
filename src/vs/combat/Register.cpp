/*
 * Ties two battle components to the names content uses, so these strings must stay when a class is
 * renamed.
 */
#include "vs/combat/Register.h"

#include "platform/scene/ComponentType.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSModel.h"

namespace zarn {

void registerVsCombatComponents() {
    ComponentType::add<VSModel>("VSModel");
    ComponentType::add<VSDifficultLevel>("VSDifficultLevel");
}

}  // namespace zarn
