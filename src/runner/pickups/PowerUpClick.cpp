/*
 * Animates a power-up's charge with two routines side by side: one changes currentValue in steps
 * of rechargeStep, the other looks at it on its own beat and redraws the bar when it differs from
 * oldValue. startRecharging and startUnloading stop both before starting a new pair, so one charge
 * is at work at a time. Clicks take a separate path, from onFrame through OnClick to the
 * GUIController, and do not touch the charge here.
 */
#include "runner/pickups/PowerUpClick.h"

#include <cmath>
#include <limits>

#include "core/input/PressGesture.h"
#include "core/scenes/GUIController.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

constexpr const char* chargeRoutine = "charge";
constexpr const char* redrawRoutine = "redraw";
constexpr float redrawEvery = 0.1f;  ///< Seconds of game time between two looks at the bar.
constexpr float dimmed = 0.4f;       ///< The symbol's alpha while charging.

}  // namespace

void PowerUpClick::describe(Schema<PowerUpClick>& s) {
    s.field("rechargeStep", &PowerUpClick::rechargeStep)
        .field("maxValue", &PowerUpClick::maxValue)
        .field("currentValue", &PowerUpClick::currentValue)
        .field("clickable", &PowerUpClick::clickable);
    s.method("startRecharging", &PowerUpClick::startRecharging)
        .method("startUnloading", &PowerUpClick::startUnloading)
        .method("RefreshView", &PowerUpClick::RefreshView)
        .method("OnClick", &PowerUpClick::OnClick);
}

void PowerUpClick::onCreate() {
    // Until this has run, the bar has no sprite and RefreshView draws nothing. It throws when the
    // child "BackgroundLayer" or its sprite is missing.
    bar.setUp(object().child("BackgroundLayer"), object());
    if (Object* symbol = object().child("Symbol")) symbolRenderer = symbol->get<SpriteRenderer>();
    initialScale = transform().localScale();
}

void PowerUpClick::onEnable() { RefreshView(); }

void PowerUpClick::RefreshView() {
    // Noting the drawn value keeps the redraw routine from drawing it again. The drawing itself is
    // unconditional, so a direct call also picks up a changed maxValue.
    oldValue = currentValue;
    bar.draw(currentValue, maxValue);
}

const SpriteRef& PowerUpClick::shownBar() const {
    static const SpriteRef none;
    const SpriteRenderer* renderer = bar.renderer();
    return renderer ? renderer->sprite : none;
}

void PowerUpClick::setSymbolColour(float alpha) {
    if (SpriteRenderer* symbol = symbolRenderer.tryGet()) symbol->color = Color::white().withAlpha(alpha);
}

void PowerUpClick::startRecharging(float timeToFull, float rechargeValue) {
    currentValue = rechargeValue;
    // Needed above all after an unloading, whose loop has no end of its own and would go on
    // lowering the value against the new charge.
    stopAll();
    start(chargeRoutine, recharge(timeToFull, rechargeValue));
    start(redrawRoutine, redraw());
}

void PowerUpClick::startUnloading(float time) {
    currentValue = 100.0f;
    stopAll();
    start(chargeRoutine, unload(time));
    start(redrawRoutine, redraw());
}

Routine PowerUpClick::recharge(float timeToFull, float rechargeValue) {
    co_await nextFrame();
    setSymbolColour(dimmed);
    // No time, or nothing left to charge, is full at the first step rather than a charge that never ends.
    const float gain = timeToFull > 0.0f ? (maxValue - rechargeValue) * rechargeStep / timeToFull
                                         : std::numeric_limits<float>::infinity();
    for (;;) {
        co_await seconds(rechargeStep);
        currentValue += gain;
        // The second test covers a start at the maximum (gain 0) or above it (negative gain),
        // where adding would not get past the maximum.
        if (currentValue > maxValue || !(gain > 0.0f)) break;
    }
    // Removes the overshoot of the last step.
    currentValue = maxValue;
    setSymbolColour(1.0f);
    // Drawn here because the redraw routine is stopped next and might not have seen the final
    // value.
    RefreshView();
    stop(redrawRoutine);
}

Routine PowerUpClick::unload(float time) {
    co_await nextFrame();
    setSymbolColour(dimmed);
    // With a maximum of 100 and 5 s this is 2 a step; a time of 0 or less takes the whole maximum
    // in one step.
    const float loss = time > 0.0f ? maxValue * rechargeStep / time : maxValue;
    // Runs until stopped from outside. Values below zero do no harm to the picture, as
    // FillBar::fraction turns them into 0.
    for (;;) {
        co_await seconds(rechargeStep);
        currentValue -= loss;
    }
}

Routine PowerUpClick::redraw() {
    co_await nextFrame();
    for (;;) {
        // Cropping makes a new sprite, so it is skipped while the charge stands still.
        if (oldValue != currentValue) RefreshView();
        co_await seconds(redrawEvery);
    }
}

void PowerUpClick::onFrame() {
    if (!clickable) return;
    const PressGesture::Step press = PressGesture::step(Collider2D());
    if (press.clicked) OnClick();
    // The stored size is the base in each frame, so holding the button does not shrink it further.
    if (press.look == PressGesture::Look::Pressed) transform().setLocalScale(initialScale * 0.9f);
    if (press.look == PressGesture::Look::Normal) transform().setLocalScale(initialScale);
}

void PowerUpClick::OnClick() {
    // The object's name is what tells the receiver which button was pressed, so renaming the
    // object changes the message.
    if (GUIController* receiver = GuiController()) receiver->ButtonClick(name());
}

GUIController* PowerUpClick::GuiController() {
    if (!guiController) guiController = GUIController::sceneReceiver();
    return guiController.tryGet();
}

Collider* PowerUpClick::Collider2D() {
    if (!newCollider2D) {
        newCollider2D = object().get<Collider>();
        if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    }
    return newCollider2D.tryGet();
}

}  // namespace zarn
