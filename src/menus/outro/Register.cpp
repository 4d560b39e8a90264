/*
 * Ties the four component classes of the outro to the strings that content names them by; a string
 * changed here no longer matches content that still uses the old one.
 */
#include "menus/outro/Register.h"

#include "menus/outro/CreditsController.h"
#include "menus/outro/IceCrackController.h"
#include "menus/outro/OutroGameController.h"
#include "menus/outro/SlideOutroController.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusOutroComponents() {
    ComponentType::add<OutroGameController>("OutroGameController");
    ComponentType::add<SlideOutroController>("SlideOutroController");
    ComponentType::add<IceCrackController>("IceCrackController");
    ComponentType::add<CreditsController>("CreditsController");
}

}  // namespace zarn
