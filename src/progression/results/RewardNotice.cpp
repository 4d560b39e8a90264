/*
 * Runs a notice as one coroutine: it gathers the renderers under a root, shows them opaque, waits,
 * then lowers one shared alpha by each frame's game time until it reaches zero and finish() takes
 * over. The renderers are held as Refs and resolved at each use, so one destroyed during the
 * notice is skipped.
 */
#include "progression/results/RewardNotice.h"

#include "core/state/GameManagerScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

Routine RewardNotice::play(Object& root, std::optional<Color> textColour) {
    sprites_.clear();
    texts_.clear();
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextRenderer*> texts;
    root.getAllInChildren(sprites, true);
    root.getAllInChildren(texts, true);
    for (SpriteRenderer* sprite : sprites) {
        sprite->color = Color::white();
        sprites_.emplace_back(sprite);
    }
    for (TextRenderer* text : texts) {
        if (textColour) text->color = *textColour;
        texts_.emplace_back(text);
    }
    alpha = 1.0f;
    applyAlpha();
    GameManagerScript* manager = GameManagerScript::Instance();
    if (manager && manager->soundsLoaded) manager->PlayVekkSound(SoundNames::Fanfar);
    co_await seconds(1.0f);
    while (alpha > 0.0f) {
        alpha -= world().time().delta;
        applyAlpha();
        // Leaves in the same frame that reaches zero, so finish() does not wait for another one.
        if (alpha <= 0.0f) break;
        co_await nextFrame();
    }
    finish();
}

void RewardNotice::applyAlpha() {
    // The last step can overshoot, for example 0.01 - 0.016 = -0.006, which is drawn as 0 while
    // alpha itself stays negative.
    const float a = alpha < 0.0f ? 0.0f : alpha;
    for (auto& sprite : sprites_)
        if (SpriteRenderer* s = sprite.tryGet()) s->color.a = a;
    for (auto& text : texts_)
        if (TextRenderer* t = text.tryGet()) t->color.a = a;
}

}  // namespace zarn
