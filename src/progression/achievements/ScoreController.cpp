/*
 * Readies the game manager and its missions on creation and switches the table's object on only at
 * start, when both are in place.
 */
#include "progression/achievements/ScoreController.h"

#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "progression/achievements/AchievementsTableGenerator.h"

namespace zarn {

void ScoreController::describe(Schema<ScoreController>& s) {
    s.field("achievementsObj", &ScoreController::achievementsObj);
}

void ScoreController::onCreate() {
    // Makes sure there is an instance for the next line to call.
    GUIController::ensureGameManager();
    GameManagerScript::Instance()->InitMissionsManager();
}

void ScoreController::onStart() {
    if (achievementsObj) achievementsObj->object().setActive(true);
}

}  // namespace zarn
