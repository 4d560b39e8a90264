/*
 * Shows a charge that fills over time and passes presses on to the tutorial player. Recharge only
 * raises currentValue; onFrame notices the change, redraws the bar and then handles the pointer,
 * so filling and pressing stay independent. A press ends in the player's slowMotionClick, which
 * ignores it unless the tutorial is waiting for a move.
 */
#include "tutorials/buttons/TutorialButtonClick.h"

#include "core/CoreServices.h"
#include "core/input/PressGesture.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "tutorials/player/TutorialManagerScript.h"

namespace zarn {

namespace {
constexpr Color dim{1.0f, 1.0f, 1.0f, 0.4f};
}  // namespace

void TutorialButtonClick::describe(Schema<TutorialButtonClick>& s) {
    s.field("rechargeStep", &TutorialButtonClick::rechargeStep)
        .field("maxValue", &TutorialButtonClick::maxValue)
        .field("currentValue", &TutorialButtonClick::currentValue)
        .field("defaultRechargeTime", &TutorialButtonClick::defaultRechargeTime)
        .field("emptyOnstart", &TutorialButtonClick::emptyOnstart)
        .field("clickable", &TutorialButtonClick::clickable);
    s.method("OnClick", &TutorialButtonClick::OnClick).method("startRecharging", &TutorialButtonClick::startRecharging);
}

void TutorialButtonClick::onCreate() {
    // Its own tutorial first: while the browser changes tutorials the one being left is still in the scene.
    controller = object().getInParent<TutorialManagerScript>();
    if (!controller) controller = world().findOfType<TutorialManagerScript>();
    if (Object* symbol = object().child("Symbol")) symbolRenderer = symbol->get<SpriteRenderer>();
    bar.setUp(object().child("BackgroundLayer"), object());
    initialScale = transform().localScale();
}

void TutorialButtonClick::onEnable() {
    if (emptyOnstart) startRecharging(defaultRechargeTime);
    // Exact comparison works here because Recharge ends by setting currentValue to maxValue
    // itself.
    dimSymbol(currentValue != maxValue);
}

void TutorialButtonClick::startRecharging(float timeToFull) {
    if (timeToFull == 0.0f) timeToFull = defaultRechargeTime;
    currentValue = 0.0f;
    // Ends a refill still under way; two routines adding to the same currentValue would fill it
    // too fast.
    stopAll();
    start(Recharge(timeToFull));
}

Routine TutorialButtonClick::Recharge(float time) {
    co_await nextFrame();
    dimSymbol(true);
    for (;;) {
        co_await seconds(rechargeStep);
        // With the defaults each step adds 0.1 / 30 * 100, about 0.33, so some 300 steps of 0.1 s
        // fill the bar.
        currentValue += rechargeStep / time * maxValue;
        // The sum rarely lands on maxValue exactly, so the overshoot is cut back; a sum that
        // equals it takes one more step before the symbol lights up.
        if (currentValue > maxValue) {
            currentValue = maxValue;
            dimSymbol(false);
            co_return;
        }
    }
}

void TutorialButtonClick::dimSymbol(bool dimmed) {
    if (SpriteRenderer* symbol = symbolRenderer.tryGet()) symbol->color = dimmed ? dim : Color::white();
}

void TutorialButtonClick::onFrame() {
    // oldValue starts at -1, outside the charge's range, so the first frame draws the bar even
    // when nothing is charging.
    if (currentValue != oldValue) {
        bar.draw(currentValue, maxValue);
        oldValue = currentValue;
    }
    if (!clickable) return;
    const PressGesture::Step press = PressGesture::step(object().get<Collider>());
    if (press.clicked) OnClick();
    // Scaled from the size saved in onCreate, not the current one, so a press held over many
    // frames does not keep shrinking the button.
    if (press.look == PressGesture::Look::Pressed) transform().setLocalScale(initialScale * 0.9f);
    if (press.look == PressGesture::Look::Normal) transform().setLocalScale(initialScale);
}

void TutorialButtonClick::OnClick() {
    // Only the analytics event depends on the game manager; the slow-down below works without it.
    if (GameManagerScript::Instance()) {
        const Object* root = &object();
        while (root->parent()) root = root->parent();
        // The tutorial's root, not the camera it hangs under in a run.
        if (auto* player = controller.tryGet()) root = &player->object();
        CoreServices::current().system.analytics.customEvent("Button", {{root->name(), name()}});
    }
    if (auto* player = controller.tryGet()) player->slowMotionClick();
}

}  // namespace zarn
