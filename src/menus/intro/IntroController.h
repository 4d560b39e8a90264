#pragma once

#include <string>

#include "core/scenes/ScreenFaderController.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

/// The intro scene's keeper: it makes the game manager when the scene is opened on its own, silences the menu's
/// music, keeps the screen awake while the show plays, and leaves the scene when the show ends.
class IntroController final : public Component {
public:
    static void describe(Schema<IntroController>& s);

    static constexpr const char* menuScene = "MainMenuScene";
    static constexpr const char* runScene = "RunnerScene";

    TemplateRef gameManagerPrefab;  ///< The manager's template, the resource "GameManager".
    Ref<ScreenFaderController> screenFader;

    /// Where the intro goes: back to the menu when it was opened from the menu's media panel, else into the run
    /// of the level the menu chose.
    static std::string nextScene();
    /// Leaves the intro: the screen may sleep again, the skip button stops listening, and the scene fades to
    /// nextScene(). Nothing when the skip has already begun the way out.
    void PlayNextScene();

private:
    void onCreate() override;
};

}  // namespace zarn
