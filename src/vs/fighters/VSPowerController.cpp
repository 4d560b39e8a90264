/*
 * Shows how many charges the hero has and spends them one at a time. CheckVSPowerNumber copies the
 * count from the game manager into vsPowNo and redraws from that copy. onStart calls it after
 * finding the child objects, and UseVSPower calls it again after a spend. A child that is missing
 * is skipped.
 */
#include "vs/fighters/VSPowerController.h"

#include <string>

#include "core/state/GameManagerScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Schema.h"

namespace zarn {

namespace {
constexpr Color countColor{1.0f, 1.0f, 0.0f, 1.0f};
constexpr float emptyAlpha = 0.35f;
constexpr Color shadowColor{0.0f, 0.0f, 0.0f, 0.702f};

TextRenderer* textOf(Object& parent, const char* name) {
    Object* o = parent.child(name);
    return o ? o->get<TextRenderer>() : nullptr;
}
}  // namespace

void VSPowerController::describe(Schema<VSPowerController>& s) {
    s.method("UseVSPower", &VSPowerController::UseVSPower)
        .method("CheckVSPowerNumber", &VSPowerController::CheckVSPowerNumber);
}

void VSPowerController::onStart() {
    btnVSPower = object().child("BtnVSPower");
    textVSPowerCount = textOf(object(), "TextVSPowerCount");
    TextVSPowerCountShadow = textOf(object(), "TextVSPowerCountShadow");
    CheckVSPowerNumber();
}

void VSPowerController::CheckVSPowerNumber() {
    GameManagerScript* manager = GameManagerScript::Instance();
    // Without a manager the count is 0, which fades the display and makes UseVSPower return at
    // once.
    vsPowNo = manager ? manager->heroGameState.superAttackCount : 0;
    const std::string shown = vsPowNo >= 100 ? "+99" : std::to_string(vsPowNo);
    const bool any = vsPowNo != 0;
    if (TextRenderer* t = textVSPowerCount.tryGet()) {
        t->text = shown;
        t->color = any ? countColor : countColor.withAlpha(emptyAlpha);
    }
    if (TextRenderer* t = TextVSPowerCountShadow.tryGet()) {
        t->text = shown;
        // The shadow keeps its alpha at zero charges; the count and the button fade.
        t->color = shadowColor;
    }
    if (Object* button = btnVSPower.tryGet())
        if (auto* sprite = button->get<SpriteRenderer>())
            sprite->color = any ? Color::white() : Color::white().withAlpha(emptyAlpha);
}

void VSPowerController::UseVSPower() {
    if (vsPowNo <= 0) return;
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    // The order matters: the save has to follow the spend to include it, and vsPowNo holds the old
    // count until the refresh.
    manager->heroGameState.DecreaseSlotSuperAttack();
    manager->SaveHero();
    CheckVSPowerNumber();
}

}  // namespace zarn
