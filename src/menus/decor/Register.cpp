/*
 * Binds six component classes to the strings under which content names them. Those strings are a
 * contract with the content: a class can be renamed in C++ alone, but its string may change only
 * together with the content that uses it.
 */
#include "menus/decor/Register.h"

#include "menus/decor/AboutScript.h"
#include "menus/decor/BackgroundMenuController.h"
#include "menus/decor/CheckTextSizes.h"
#include "menus/decor/EndlessModeMainMenuPopUp.h"
#include "menus/decor/MainMenuCharacter2DController.h"
#include "menus/decor/PopUpEffects.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusDecorComponents() {
    ComponentType::add<BackgroundMenuController>("BackgroundMenuController");
    ComponentType::add<MainMenuCharacter2DController>("MainMenuCharacter2DController");
    ComponentType::add<AboutScript>("AboutScript");
    ComponentType::add<PopUpEffects>("PopUpEffects");
    ComponentType::add<CheckTextSizes>("CheckTextSizes");
    ComponentType::add<EndlessModeMainMenuPopUp>("EndlessModeMainMenuPopUp");
}

}  // namespace zarn
