/*
 * Binds eight component classes to the strings under which content names them, each string being
 * equal to its class name. A new component of this folder needs its header included above and a
 * line in the function below; renaming a class must leave its string as content has it.
 */
#include "menus/intro/Register.h"

#include "menus/intro/AnimationIntroController.h"
#include "menus/intro/EggController.h"
#include "menus/intro/HatchedVekkController.h"
#include "menus/intro/IntroController.h"
#include "menus/intro/ObjectShaker.h"
#include "menus/intro/RoarController.h"
#include "menus/intro/SkipScript.h"
#include "menus/intro/SlideIntroController.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusIntroComponents() {
    ComponentType::add<IntroController>("IntroController");
    ComponentType::add<AnimationIntroController>("AnimationIntroController");
    ComponentType::add<SlideIntroController>("SlideIntroController");
    ComponentType::add<SkipScript>("SkipScript");
    ComponentType::add<EggController>("EggController");
    ComponentType::add<HatchedVekkController>("HatchedVekkController");
    ComponentType::add<RoarController>("RoarController");
    ComponentType::add<ObjectShaker>("ObjectShaker");
}

}  // namespace zarn
