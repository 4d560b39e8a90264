/*
 * Runs a sprite button frame by frame: PressGesture judges the pointer against the button's
 * collider, and the result drives both the click and the look. A click is reported to analytics
 * and then passed by object name to the scene's controller. The collider and the controller are
 * looked up on first need and looked up again once they are gone.
 */
#include "core/scenes/ButtonClick.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/input/PressGesture.h"
#include "core/scenes/GUIController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void ButtonClick::describe(Schema<ButtonClick>& s) {
    s.field("OnSprite", &ButtonClick::OnSprite).field("scaleDown", &ButtonClick::scaleDown);
    s.method("OnClick", &ButtonClick::OnClick).method("SetInitialScale", &ButtonClick::SetInitialScale);
}

void ButtonClick::onCreate() {
    renderer_ = object().get<SpriteRenderer>();
    // Sprite swapping is decided here once: a button without a renderer or an OnSprite at creation
    // never swaps, even if OnSprite is set later.
    if (SpriteRenderer* renderer = renderer_.tryGet(); renderer && OnSprite) {
        onSpriteActive = true;
        offSprite = renderer->sprite;
    }
    // The scale at creation is the size a release returns to, until SetInitialScale replaces it.
    initialScale = transform().localScale();
}

void ButtonClick::onFrame() {
    const PressGesture::Step press = PressGesture::step(Collider2D());
    // A touch clicks before the button shows that it was pressed.
    if (press.clicked) OnClick();
    // An Unchanged look matches neither test, so on the frame of a mouse release the button keeps
    // its look, and the next idle frame returns it to normal.
    if (press.look == PressGesture::Look::Pressed) showPressedLook();
    if (press.look == PressGesture::Look::Normal) showNormalLook();
}

GUIController* ButtonClick::GuiController() {
    if (!guiController) guiController = GUIController::sceneReceiver();
    return guiController.tryGet();
}

void ButtonClick::setGuiController(GUIController* controller) { guiController = controller; }

Collider* ButtonClick::Collider2D() {
    if (!newCollider2D) {
        newCollider2D = object().get<Collider>();
        if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    }
    return newCollider2D.tryGet();
}

void ButtonClick::OnClick() {
    GUIController* receiver = GuiController();
    // Only the analytics event depends on the game manager and is left out on the splash screen;
    // the click itself still reaches the receiver.
    if (GameManagerScript::Instance() && receiver && world().activeScene().name() != Constants::GAME_SCENE_SPLASHSCREEN)
        CoreServices::current().system.analytics.customEvent("Button", {{receiver->name(), name()}});
    if (!receiver) {
        spdlog::warn("guiController not found");
        return;
    }
    receiver->ButtonClick(name());
}

void ButtonClick::SetInitialScale(float x, float y, float z) { initialScale = {x, y, z}; }

void ButtonClick::showPressedLook() {
    if (onSpriteActive) renderer_->sprite = OnSprite;
    // The factor applies to the stored scale, not the current one, so holding the button for many
    // frames keeps it at 0.9 instead of shrinking to 0.81 and below.
    if (scaleDown) transform().setLocalScale(initialScale * 0.9f);
}

void ButtonClick::showNormalLook() {
    if (onSpriteActive) renderer_->sprite = offSprite;
    if (scaleDown) transform().setLocalScale(initialScale);
}

}  // namespace zarn
