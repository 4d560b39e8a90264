#include "menus/decor/EndlessModeMainMenuPopUp.h"

#include <cmath>
#include <string>

#include "core/state/GameManagerScript.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {
TextRenderer* textAt(Object& panel, const char* path) {
    Object* o = panel.child(path);
    return o ? o->get<TextRenderer>() : nullptr;
}
}  // namespace

void EndlessModeMainMenuPopUp::describe(Schema<EndlessModeMainMenuPopUp>& s) {
    s.field("bestTimeText", &EndlessModeMainMenuPopUp::bestTimeText)
        .field("bestScoreText", &EndlessModeMainMenuPopUp::bestScoreText);
}

std::string EndlessModeMainMenuPopUp::wholeNumber(float value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

void EndlessModeMainMenuPopUp::onCreate() {
    if (!bestTimeText) bestTimeText = textAt(object(), "Distance/Value");
    if (!bestScoreText) bestScoreText = textAt(object(), "Points/Value");
}

void EndlessModeMainMenuPopUp::onEnable() {
    const GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    const HeroGameState& hero = manager->heroGameState;
    if (TextRenderer* distance = bestTimeText.tryGet()) distance->text = wholeNumber(hero.bestEndlessDistance);
    if (TextRenderer* score = bestScoreText.tryGet()) score->text = wholeNumber(hero.bestEndlessScore);
}

}  // namespace zarn
