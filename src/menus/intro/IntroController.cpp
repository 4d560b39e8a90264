#include "menus/intro/IntroController.h"

#include "core/CoreServices.h"
#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "menus/intro/SkipScript.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void IntroController::describe(Schema<IntroController>& s) {
    s.field("gameManagerPrefab", &IntroController::gameManagerPrefab)
        .field("screenFader", &IntroController::screenFader)
        .method("PlayNextScene", &IntroController::PlayNextScene);
}

void IntroController::onCreate() {
    if (!GameManagerScript::Instance()) {
        if (Object* prefab = gameManagerPrefab.get())
            instantiate(*prefab);
        else
            GUIController::ensureGameManager();
    }
    // The music channel exists once the loader has loaded the sound bank; before that there is nothing to stop.
    GameManagerScript* manager = GameManagerScript::Instance();
    if (manager && manager->musicChannel) manager->StopMusic();
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::Never);
}

std::string IntroController::nextScene() {
    const GameManagerScript* manager = GameManagerScript::Instance();
    return manager && manager->isMediaOpened ? menuScene : runScene;
}

void IntroController::PlayNextScene() {
    SkipScript* skip = World::current().findOfType<SkipScript>();
    // After a skip the scene is already on its way out: fading again would start the curtain from clear.
    if (skip && skip->clicked) return;
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    if (skip) skip->clicked = true;
    screenFader = World::current().findOfType<ScreenFaderController>();
    if (auto* fader = screenFader.tryGet()) fader->goToNextScene(nextScene());
}

}  // namespace zarn
