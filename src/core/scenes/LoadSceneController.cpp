#include "core/scenes/LoadSceneController.h"

#include "core/CoreServices.h"
#include "core/scenes/GUIController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void LoadSceneController::loadSoundsOnce() {
    GameManagerScript& game = liveManager();
    if (game.soundsLoaded) return;
    if (Object* bank = world().assets().loadTemplate(GameManagerScript::SOUNDS_PATH))
        game.LoadSounds(instantiate(*bank));
}

void LoadSceneController::beginLoading() {
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::Never);
    GUIController::ensureGameManager();  // when the game starts here
    // A game built without the mission tracker has no missions to save.
    if (ComponentType::find(IMissionsManager::componentName)) liveManager().SaveMission();
    // What the last scene alone used is freed once the next one stands: the pictures and sounds both use are
    // then neither freed nor read again.
    world().assets().freeUnusedAfterNextScene();
}

void LoadSceneController::startThrough(const std::string& scene) {
    if (!world().assets().locate("Scenes/" + scene, ".xml")) throw ContentError("no scene named \"" + scene + "\"");
    GUIController::ensureGameManager();
    liveManager().setNextLoadedScene(scene);
    world().loadSceneNow(Constants::GAME_SCENE_LOADING);
}

void LoadSceneController::onStart() {
    beginLoading();
    loadSoundsOnce();
    world().loadScene(liveManager().nextLoadedScene());
}

void LoadAsyncController::onStart() {
    LoadSceneController::beginLoading();
    start(loadNext());
}

Routine LoadAsyncController::loadNext() {
    LoadSceneController::loadSoundsOnce();
    co_await nextFrame();
    const std::shared_ptr<SceneLoad> load = world().loadSceneInBackground(liveManager().nextLoadedScene());
    auto loaded = [load] { return load->done; };
    co_await until(loaded);
}

}  // namespace zarn
