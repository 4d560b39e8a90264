#include "core/scenes/GUIController.h"

#include "core/state/GameManagerScript.h"
#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

Object& GUIController::GameManagerPrefab() {
    if (!gameManagerPrefab_) gameManagerPrefab_ = world().assets().requireTemplate(GameManagerScript::PREFAB_PATH);
    return *gameManagerPrefab_;
}

void GUIController::ensureGameManager() {
    if (!GameManagerScript::Instance()) instantiate(GameManagerPrefab());
}

void GUIController::onDisable() { Instance = nullptr; }

}  // namespace zarn
