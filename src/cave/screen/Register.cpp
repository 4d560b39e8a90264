/*
 * Enters the cave screen's component types in the ComponentType registry, each under a string
 * equal to its class name; content looks them up by that exact spelling.
 */
#include "cave/screen/Register.h"

#include "cave/screen/ButtonClickCave.h"
#include "cave/screen/CaveCameraScript.h"
#include "cave/screen/GUICave.h"
#include "cave/screen/PlatformerController2dCave.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCaveScreenComponents() {
    ComponentType::add<GUICave>("GUICave");
    ComponentType::add<ButtonClickCave>("ButtonClickCave");
    ComponentType::add<CaveCameraScript>("CaveCameraScript");
    ComponentType::add<PlatformerController2dCave>("PlatformerController2dCave");
}

}  // namespace zarn
