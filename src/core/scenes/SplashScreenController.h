#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class GameManagerScript;

/// The splash scene's animated object: it makes the game manager when the game starts, and its intro clip's
/// events play the jingle (the object's own sound source) and mark the end of the intro. The screen stays awake
/// from the splash's creation until that end.
class SplashScreenController final : public Component {
public:
    static void describe(Schema<SplashScreenController>& s);

    /// Animation event at the intro's end: the screen may sleep again, and the way to the menu is open.
    void endSplashScreen();
    /// Animation event: the jingle at the player's music volume.
    void AnimatorPlayMusic();

    Ref<GameManagerScript> gameManager;  ///< The live manager, taken when the scene starts.
    TemplateRef gameManagerPrefab;       ///< The manager's template, the same as the resource "GameManager".
    bool introAnimationFinished = false;

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace zarn
