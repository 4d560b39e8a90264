/*
 * Fades a label's text and sprite together and then recycles the object; each enabling starts the
 * fade again from full opacity.
 */
#include "runner/enemies/EatEnemyScript.h"

#include "core/ui/Easing.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {

/// The label's text colour, a dark crimson.
constexpr Color textColor{116 / 255.0f, 12 / 255.0f, 58 / 255.0f, 1};

}  // namespace

void EatEnemyScript::describe(Schema<EatEnemyScript>&) {}

void EatEnemyScript::onEnable() {
    text = object().getInChildren<TextRenderer>(true);
    meatSprite = object().getInChildren<SpriteRenderer>(true);
    start("Fade", Fade());
}

Routine EatEnemyScript::Fade() {
    alpha = 1;
    while (alpha > 0) {
        co_await seconds(0.1f);
        // After 16 steps alpha is about 0.04, less than one step, so the 17th lands on exactly 0
        // and the loop ends.
        alpha = moveTowards(alpha, 0, 0.06f);
        if (SpriteRenderer* sprite = meatSprite.tryGet()) sprite->color = Color{1, 1, 1, alpha};
        if (TextRenderer* label = text.tryGet()) label->color = textColor.withAlpha(alpha);
    }
    co_await seconds(1);
    Recycle(object().self());
}

}  // namespace zarn
