/*
 * Turns a press on a browser button into a call to TutorialsSceneManager. The start looks up the
 * browser and keeps the resting sprite and scale; each frame then feeds the collider to
 * PressGesture, which decides both the click and the look.
 */
#include "tutorials/browser/ButtonClickTutorialScene.h"

#include "core/CoreServices.h"
#include "core/input/PressGesture.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/SystemServices.h"
#include "tutorials/browser/TutorialsSceneManager.h"

namespace zarn {

void ButtonClickTutorialScene::describe(Schema<ButtonClickTutorialScene>& s) {
    s.field("OnSprite", &ButtonClickTutorialScene::OnSprite).field("scaleDown", &ButtonClickTutorialScene::scaleDown);
    s.method("OnClick", &ButtonClickTutorialScene::OnClick);
}

void ButtonClickTutorialScene::onStart() {
    if (Camera* camera = Camera::main()) tutorialsSceneManager = camera->object().get<TutorialsSceneManager>();
    renderer_ = object().get<SpriteRenderer>();
    // The flag is set only when both a renderer and a pressed sprite exist, which is why showLook
    // uses the renderer without testing it.
    if (SpriteRenderer* renderer = renderer_.tryGet(); renderer && OnSprite) {
        onSpriteActive = true;
        offSprite = renderer->sprite;
    }
    initialScale = transform().localScale();
}

void ButtonClickTutorialScene::onFrame() {
    const PressGesture::Step press = PressGesture::step(object().get<Collider>());
    if (press.clicked) OnClick();
    if (press.look != PressGesture::Look::Unchanged) showLook(press.look == PressGesture::Look::Pressed);
}

void ButtonClickTutorialScene::showLook(bool pressed) {
    if (onSpriteActive) renderer_->sprite = pressed ? OnSprite : offSprite;
    // Both looks are worked out from the resting scale, so repeated presses do not shrink the
    // button further: 1 gives 0.9 and then 1 again.
    if (scaleDown) transform().setLocalScale(pressed ? initialScale * 0.9f : initialScale);
}

void ButtonClickTutorialScene::OnClick() {
    TutorialsSceneManager* browser = tutorialsSceneManager.tryGet();
    if (GameManagerScript::Instance() && browser)
        CoreServices::current().system.analytics.customEvent("Button", {{browser->name(), name()}});
    if (browser) browser->ButtonClick(name());
}

}  // namespace zarn
