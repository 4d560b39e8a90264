/*
 * Ties three name strings to the main menu's component classes; content refers to the strings, so
 * renaming one here breaks whatever uses it.
 */
#include "menus/main/Register.h"

#include "menus/main/LevelsWidgetScript.h"
#include "menus/main/MainMenuGUIController.h"
#include "menus/main/WorldsWidgetScript.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusMainComponents() {
    ComponentType::add<MainMenuGUIController>("MainMenuGUIController");
    ComponentType::add<WorldsWidgetScript>("WorldsWidgetScript");
    ComponentType::add<LevelsWidgetScript>("LevelsWidgetScript");
}

}  // namespace zarn
