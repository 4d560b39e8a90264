/*
 * Opens the achievement table as soon as the scene wakes and turns the back button or the Escape
 * key into one change to the main menu. Both public actions look at `isGuiActive`, which back()
 * clears for good, so the table cannot be shown again once leaving has begun.
 */
#include "progression/achievements/ScoreGUI.h"

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundEffect.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/achievements/TableAnimator.h"

namespace zarn {

void ScoreGUI::describe(Schema<ScoreGUI>& s) {
    s.field("achievementsObj", &ScoreGUI::achievementsObj);
    s.method("achievements", &ScoreGUI::achievements)
        .method("back", &ScoreGUI::back)
        .method("BackAction", &ScoreGUI::BackAction);
}

void ScoreGUI::onCreate() {
    achievements();
    // Hands screen sleep back to the system's own setting while this scene is up.
    if (CoreServices::exists()) CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
}

void ScoreGUI::onFrame() {
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) BackAction();
}

void ScoreGUI::achievements() {
    if (!isGuiActive) return;
    if (achievementsObj) achievementsObj->setActive(true);
    playSoundEffect(SoundNames::BtnClickSound);
}

void ScoreGUI::back() {
    if (isGuiActive) {
        // Cleared before the scene change is asked for, so a second press during the fade just
        // plays the click.
        isGuiActive = false;
        if (GameManagerScript* manager = GameManagerScript::Instance())
            manager->previouslyLoadedScene = Constants::GAME_SCENE_SCORES;
        if (Object* fader = world().find("ScreenFader"))
            if (auto* screenFader = fader->get<ScreenFaderController>())
                screenFader->goToNextScene(Constants::GAME_SCENE_MAINMENU);
    }
    playSoundEffect(SoundNames::BtnClickSound);
}

}  // namespace zarn
