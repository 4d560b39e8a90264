/*
 * Turns a press on a sprite's collider into a click on the cave screen and a pressed look.
 * onCreate keeps the resting sprite and scale; after that onFrame asks PressGesture for the next
 * step of the press, runs the click first and then changes the look.
 */
#include "cave/screen/ButtonClickCave.h"

#include "cave/screen/GUICave.h"
#include "core/CoreServices.h"
#include "core/input/PressGesture.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void ButtonClickCave::describe(Schema<ButtonClickCave>& s) {
    s.field("OnSprite", &ButtonClickCave::OnSprite).field("scaleDown", &ButtonClickCave::scaleDown);
    s.method("OnClick", &ButtonClickCave::OnClick);
}

void ButtonClickCave::onCreate() {
    if (Object* screen = world().find("GUICave")) guiCave = screen->get<GUICave>();
    renderer_ = object().get<SpriteRenderer>();
    if (SpriteRenderer* renderer = renderer_.tryGet(); renderer && OnSprite) {
        // Set only when there is both a renderer and a pressed sprite, which is why showLook uses
        // renderer_ without a null check.
        onSpriteActive = true;
        offSprite = renderer->sprite;
    }
    initialScale = transform().localScale();
}

void ButtonClickCave::onFrame() {
    const PressGesture::Step press = PressGesture::step(Collider2D());
    // A touch clicks before the button shows that it was pressed.
    if (press.clicked) OnClick();
    if (press.look == PressGesture::Look::Pressed) showLook(true);
    if (press.look == PressGesture::Look::Normal) showLook(false);
}

Collider* ButtonClickCave::Collider2D() {
    // A failed search isn't remembered, so it runs again at the next call.
    if (!newCollider2D) {
        newCollider2D = object().get<Collider>();
        if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    }
    return newCollider2D.tryGet();
}

void ButtonClickCave::OnClick() {
    if (GameManagerScript::Instance())
        CoreServices::current().system.analytics.customEvent("Button", {{"GUICave", name()}});
    if (GUICave* screen = guiCave.tryGet()) screen->ButtonClick(object());
}

void ButtonClickCave::showLook(bool pressed) {
    if (onSpriteActive) renderer_->sprite = pressed ? OnSprite : offSprite;
    // Both looks start from initialScale, so presses don't compound: a scale of 1.0 goes to 0.9
    // and back to exactly 1.0.
    if (scaleDown) transform().setLocalScale(pressed ? initialScale * 0.9f : initialScale);
}

}  // namespace zarn
