/*
 * Makes the battle scene's controller available to content by its type name.
 */
#include "vs/scene/Register.h"

#include "platform/scene/ComponentType.h"
#include "vs/scene/VSGameController.h"

namespace zarn {

void registerVsSceneComponents() { ComponentType::add<VSGameController>("VSGameController"); }

}  // namespace zarn
