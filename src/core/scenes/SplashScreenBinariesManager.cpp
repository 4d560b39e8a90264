/*
 * Sets the texture quality when the splash is created, then settles the adverts and moves on to
 * the main menu. LoadMainMenuScene is reached directly when adverts are not allowed or no ads
 * manager exists, and otherwise through the callback given to the ads manager. It starts a single
 * routine that polls the splash controller found in onCreate and then hands the scene change to
 * the fader.
 */
#include "core/scenes/SplashScreenBinariesManager.h"

#include "core/CoreServices.h"
#include "core/scenes/IAdsManager.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/scenes/SplashScreenController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void SplashScreenBinariesManager::describe(Schema<SplashScreenBinariesManager>& s) {
    s.method("LoadMainMenuScene", &SplashScreenBinariesManager::LoadMainMenuScene);
}

bool SplashScreenBinariesManager::halfResolution(float pixelsPerUnit, int screenWidth) {
    // Both limits are exclusive: 100 pixels a unit on a 1080 pixel wide screen gives half
    // resolution, while exactly 75 a unit or a width of 1300 keeps full.
    return pixelsPerUnit > 75.0f && screenWidth < 1300;
}

void SplashScreenBinariesManager::onCreate() {
    // The first active object with an enabled renderer and a sprite stands for the whole scene. If
    // there is none, the texture quality is left as it was.
    const SpriteRenderer* first = nullptr;
    world().forEachActive([&](Object& o) {
        if (!first)
            if (auto* r = o.get<SpriteRenderer>(); r && r->enabled() && r->sprite) first = r;
    });
    if (first) {
        const Sprite& sprite = *first->sprite;
        // Pixels across divided by world units across: a sprite 200 pixels wide that covers 2
        // units has a density of 100.
        const float density = sprite.rect().width / sprite.worldSize().x;
        CoreServices::current().system.app.setTextureQuality(
            halfResolution(density, Camera::screenSize().x) ? TextureQuality::Half : TextureQuality::Full);
    }
    splashScreenController = world().findOfType<SplashScreenController>();
}

void SplashScreenBinariesManager::onStart() {
    GameManagerScript& manager = liveManager();
    IAdsManager* ads = IAdsManager::Instance();
    if (!manager.heroGameState.isAdvertisementAllowed) {
        if (ads) ads->DisableAds();
        LoadMainMenuScene();
    } else if (ads) {
        ads->LoadAdsDisabledFlag(true, false);
        // The callback may run after this component is gone, so it holds a Ref and checks it
        // instead of capturing this.
        Ref<SplashScreenBinariesManager> self(this);
        auto loadMenu = [self] {
            if (SplashScreenBinariesManager* splash = self.tryGet()) splash->LoadMainMenuScene();
        };
        ads->SplashScreenInit(loadMenu, 0.5f, false, 45.0f, false);
    } else {
        // A game built without adverts goes on as if the player had none.
        LoadMainMenuScene();
    }
}

void SplashScreenBinariesManager::LoadMainMenuScene() {
    // A second pass would start another waiting routine and ask the fader for the menu again.
    if (loadingStarted) return;
    loadingStarted = true;
    start(waitForIntro());
}

Routine SplashScreenBinariesManager::waitForIntro() {
    while (!splashScreenController->introAnimationFinished) co_await seconds(0.2f);
    Ref<ScreenFaderController>(world().findOfType<ScreenFaderController>())
        ->goToNextScene(Constants::GAME_SCENE_MAINMENU);
}

}  // namespace zarn
