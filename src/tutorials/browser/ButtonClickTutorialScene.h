#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;
class TutorialsSceneManager;

/// A button of the tutorials browser, pressed as every button is (see PressGesture): it hands its object's name to
/// the browser on the main camera, sending the analytics event "Button" first. While pressed it shows `OnSprite`
/// (when it has one) and shrinks to 0.9 (unless `scaleDown` is off).
class ButtonClickTutorialScene final : public Component {
public:
    static void describe(Schema<ButtonClickTutorialScene>& s);

    SpriteRef OnSprite;
    bool scaleDown = true;

    void OnClick();

private:
    void onStart() override;
    void onFrame() override;
    void showLook(bool pressed);

    SpriteRef offSprite;
    Ref<SpriteRenderer> renderer_;
    Ref<TutorialsSceneManager> tutorialsSceneManager;
    bool onSpriteActive = false;
    glm::vec3 initialScale{1.0f};
};

}  // namespace zarn
