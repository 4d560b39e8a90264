/*
 * Fills the endless panel with the player's best distance and score. The text references are
 * settled once, in onCreate, and the values are read from the game manager at each enabling, so a
 * new best appears the next time the panel opens.
 */
#include "menus/decor/EndlessModeMainMenuPopUp.h"

#include <cmath>
#include <string>

#include "core/state/GameManagerScript.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentAt.h"

namespace zarn {

void EndlessModeMainMenuPopUp::describe(Schema<EndlessModeMainMenuPopUp>& s) {
    s.field("bestTimeText", &EndlessModeMainMenuPopUp::bestTimeText)
        .field("bestScoreText", &EndlessModeMainMenuPopUp::bestScoreText);
}

std::string EndlessModeMainMenuPopUp::wholeNumber(float value) {
    // Floor rounds down below zero too, where a bare cast would cut towards zero: 12.9 gives "12"
    // and -0.5 gives "-1".
    return std::to_string(static_cast<long long>(std::floor(value)));
}

void EndlessModeMainMenuPopUp::onCreate() {
    if (!bestTimeText) bestTimeText = componentAt<TextRenderer>(object(), "Distance/Value");
    if (!bestScoreText) bestScoreText = componentAt<TextRenderer>(object(), "Points/Value");
}

void EndlessModeMainMenuPopUp::onEnable() {
    const GameManagerScript* manager = GameManagerScript::Instance();
    // Without a manager both texts keep what they show.
    if (!manager) return;
    const HeroGameState& hero = manager->heroGameState;
    if (TextRenderer* distance = bestTimeText.tryGet()) distance->text = wholeNumber(hero.bestEndlessDistance);
    if (TextRenderer* score = bestScoreText.tryGet()) score->text = wholeNumber(hero.bestEndlessScore);
}

}  // namespace zarn
