/*
 * Animates a button's scale and glyph position from the press state it polls each frame. A change
 * to pressed applies the squash directly, a change back starts a routine that eases the scale to
 * rest, and disabling cancels both. All poses are computed from the rest pose taken at creation,
 * so repeated presses cannot drift.
 */
#include "core/ui/ButtonPressLook.h"

#include <cmath>

#include "core/input/PressGesture.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
constexpr const char* springRoutine = "springBack";
}

void ButtonPressLook::describe(Schema<ButtonPressLook>& s) {
    s.field("glyph", &ButtonPressLook::glyph)
        .field("squash", &ButtonPressLook::squash)
        .field("overshoot", &ButtonPressLook::overshoot);
}

void ButtonPressLook::onCreate() {
    restScale_ = transform().localScale();
    if (Object* g = glyph.tryGet()) glyphRest_ = g->transform().localPosition();
}

Collider* ButtonPressLook::hitArea() {
    // The collider is looked up once and kept; the object's own comes before one found among its
    // children.
    if (!hitArea_) {
        hitArea_ = object().get<Collider>();
        if (!hitArea_) hitArea_ = object().getInChildren<Collider>(true);
    }
    return hitArea_.tryGet();
}

void ButtonPressLook::onFrame() {
    const PressGesture::Step step = PressGesture::step(hitArea());
    // Comparing with `pressed_` makes press() and release() run once per change, not on every
    // frame of a held press.
    if (step.look == PressGesture::Look::Pressed && !pressed_) press();
    if (step.look == PressGesture::Look::Normal && pressed_) release();
}

void ButtonPressLook::onDisable() {
    // A button hidden while pressed comes back at rest.
    stop(springRoutine);
    pressed_ = false;
    transform().setLocalScale(restScale_);
    if (Object* g = glyph.tryGet()) g->transform().setLocalPosition(glyphRest_);
}

void ButtonPressLook::press() {
    pressed_ = true;
    // A spring still running from the last release would overwrite the squash on its next frame.
    stop(springRoutine);
    transform().setLocalScale(restScale_ * squash);
    if (Object* g = glyph.tryGet()) g->transform().setLocalPosition(glyphRest_ - glm::vec3(0.0f, glyphDrop, 0.0f));
}

void ButtonPressLook::release() {
    pressed_ = false;
    if (Object* g = glyph.tryGet()) g->transform().setLocalPosition(glyphRest_);
    start(springRoutine, springBack());
}

Routine ButtonPressLook::springBack() {
    // Starts from the scale as it is now, so the spring leaves the squash without a jump.
    const glm::vec3 from = transform().localScale();
    const glm::vec3 peak = restScale_ * overshoot;
    const double begin = world().time().realTime;
    for (;;) {
        // At 0.03 s t is 0.25 and the sine 0.71: with a rest scale of 1, height goes from 0.9 to
        // about 1.0. At t = 0.5 both halves give the peak, 1.04, so they join smoothly.
        const float t = static_cast<float>(world().time().realTime - begin) / springSeconds;
        if (t >= 1.0f) break;
        // Out to the overshoot in the first half, settling to rest in the second.
        const glm::vec3 scale = t < 0.5f ? glm::mix(from, peak, std::sin(t * 3.14159265f))
                                         : glm::mix(restScale_, peak, std::sin(t * 3.14159265f));
        transform().setLocalScale(scale);
        co_await nextFrame();
    }
    // The last frame drawn had t below 1, so the exact rest scale is set here.
    transform().setLocalScale(restScale_);
}

}  // namespace zarn
