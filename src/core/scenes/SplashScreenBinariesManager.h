#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class SplashScreenController;

/// The splash's start-up: picks the texture resolution for the screen, starts the advertising layer (or turns
/// adverts off when the player's record forbids them) and, once both that layer and the intro are done, goes to
/// "MainMenuScene" through the scene's fader.
class SplashScreenBinariesManager final : public Component {
public:
    static void describe(Schema<SplashScreenBinariesManager>& s);

    /// The way to the main menu: waits for the intro's end (checked at once, then every 0.2 s of game time) and
    /// then changes scene. Only the first call counts, since the advertising layer may call back more than once.
    void LoadMainMenuScene();

    /// Half resolution for sprites denser than 75 pixels a unit on a screen less than 1300 pixels wide.
    static bool halfResolution(float pixelsPerUnit, int screenWidth);

    Ref<SplashScreenController> splashScreenController;
    bool loadingStarted = false;  ///< The way to the main menu has begun.

private:
    void onCreate() override;
    void onStart() override;
    Routine waitForIntro();
};

}  // namespace zarn
