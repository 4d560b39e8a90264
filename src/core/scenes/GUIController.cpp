/*
 * Decides which controller hears button clicks and creates the game manager when a scene starts
 * without one.
 */
#include "core/scenes/GUIController.h"

#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/IRunListener.h"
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

GUIController* GUIController::sceneReceiver() {
    if (GUIController* instance = Instance.tryGet()) return instance;
    World& w = world();
    // In the runner scene several controllers may exist, so the one on the run listener's object
    // is preferred. If there is no listener, or its object has no controller, the general search
    // below decides.
    if (w.activeScene().name() == Constants::GAME_SCENE_RUN)
        if (IRunListener* run = w.findOfType<IRunListener>())
            if (auto* controller = dynamic_cast<Component&>(*run).object().get<GUIController>()) return controller;
    return w.findOfType<GUIController>();
}

void GUIController::onDisable() { Instance = nullptr; }

}  // namespace zarn
