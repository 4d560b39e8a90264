/*
 * Creates the game manager if none exists and tracks the end of the intro through animation
 * events. introAnimationFinished is the signal that SplashScreenBinariesManager polls before it
 * leaves the splash.
 */
#include "core/scenes/SplashScreenController.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void SplashScreenController::describe(Schema<SplashScreenController>& s) {
    s.field("gameManagerPrefab", &SplashScreenController::gameManagerPrefab);
    s.method("endSplashScreen", &SplashScreenController::endSplashScreen)
        .method("AnimatorPlayMusic", &SplashScreenController::AnimatorPlayMusic);
}

void SplashScreenController::onCreate() {
    // A manager that already exists is kept, so opening the splash again does not make a second
    // one.
    if (!GameManagerScript::Instance()) instantiate(*gameManagerPrefab.object);
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::Never);
}

// Taken here and not in onCreate, where the manager may only just have been instantiated.
void SplashScreenController::onStart() { gameManager = GameManagerScript::Instance(); }

void SplashScreenController::endSplashScreen() {
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    introAnimationFinished = true;
}

void SplashScreenController::AnimatorPlayMusic() {
    AudioSource& jingle = *Ref<AudioSource>(object().get<AudioSource>());
    // Reads the volume when the event fires, so gameManager must have been set by onStart before
    // then.
    jingle.setVolume(gameManager->settings.MusicVolume);
    jingle.play();
}

}  // namespace zarn
