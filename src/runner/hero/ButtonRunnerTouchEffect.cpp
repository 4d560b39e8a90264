/*
 * Enlarges a picture at the first touch report and restores it once the reports have stopped for
 * longer than holdSeconds. Every report renews the time stamp, but only one that finds the phase
 * inactive changes the scale; the shrinking is left to the frame callback.
 */
#include "runner/hero/ButtonRunnerTouchEffect.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void ButtonRunnerTouchEffect::describe(Schema<ButtonRunnerTouchEffect>& s) {
    s.field("scaleFactor", &ButtonRunnerTouchEffect::scaleFactor)
        .method("setTouched", &ButtonRunnerTouchEffect::setTouched);
}

void ButtonRunnerTouchEffect::onCreate() {
    spriteRenderer = object().get<SpriteRenderer>();
    if (SpriteRenderer* r = spriteRenderer.tryGet()) offSprite = r->sprite;
    initScale = transform().localScale();
    phase = TouchPhases::inactive;
}

void ButtonRunnerTouchEffect::setTouched() {
    timeTouched = static_cast<float>(World::current().time().time);
    // Without this return a held zone would grow at every report: 1.05 times, then 1.1025 times,
    // and so on.
    if (phase != TouchPhases::inactive) return;
    phase = TouchPhases::started;
    transform().setLocalScale(transform().localScale() * scaleFactor);
}

void ButtonRunnerTouchEffect::onFrame() {
    if (phase == TouchPhases::started) phase = TouchPhases::active;
    const float now = static_cast<float>(World::current().time().time);
    if (phase == TouchPhases::active && now - timeTouched > holdSeconds) {
        transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        transform().setLocalScale(initScale);
        phase = TouchPhases::inactive;
    }
}

}  // namespace zarn
