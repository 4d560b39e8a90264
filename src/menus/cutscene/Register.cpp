/*
 * Ties the names that content uses to the two cutscene component types, Cutscene and ComixFinal.
 */
#include "menus/cutscene/Register.h"

#include "menus/cutscene/ComixFinal.h"
#include "menus/cutscene/Cutscene.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusCutsceneComponents() {
    ComponentType::add<Cutscene>("Cutscene");
    ComponentType::add<ComixFinal>("ComixFinal");
}

}  // namespace zarn
