/*
 * Tests in each late frame whether the sprite's bounds overlap the main camera's view and acts
 * only when the answer changes: coming into view starts the blink from full alpha, leaving it
 * stops the routine. visible_ holds the last answer between frames.
 */
#include "runner/camera/AlphaAnimation.h"

#include "core/ui/Easing.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn {

void AlphaAnimation::onCreate() { sprite = object().get<SpriteRenderer>(); }

// Forgets the last answer, so that an object enabled again while in view starts a new blink.
void AlphaAnimation::onDisable() { visible_ = false; }

void AlphaAnimation::onLateFrame() {
    const SpriteRenderer* r = sprite.tryGet();
    const Camera* cam = Camera::main();
    const bool seen = r && r->isActiveAndEnabled() && cam && r->bounds().overlaps(cam->viewBounds());
    if (seen == visible_) return;
    visible_ = seen;
    if (seen) {
        alpha = 1.0f;
        target = 1.0f;
        start(blink());
    } else {
        stopAll();
    }
}

Routine AlphaAnimation::blink() {
    for (;;) {
        co_await seconds(0.1f);
        alpha = moveTowards(alpha, target, 0.1f);
        if (SpriteRenderer* r = sprite.tryGet()) r->color = Color{1.0f, 1.0f, 1.0f, alpha};
        // Turns round at either end. The first tick after coming into view moves from 1 to 1 and
        // only sets the target to 0, so the fade itself begins with the second tick.
        if (alpha == target) target = target == 1.0f ? 0.0f : 1.0f;
    }
}

}  // namespace zarn
