#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarn {

class Collider;
class GUIController;
class SpriteRenderer;

/// A sprite button of any scene, pressed as every button is (see PressGesture). A click sends the analytics event
/// "Button" and calls `ButtonClick` on the scene's controller with the name of the button's object, which is the
/// command the controller receives. While pressed it shows `OnSprite` (when it has one) and shrinks to 0.9 of its size
/// (unless `scaleDown` is off).
class ButtonClick final : public Component {
public:
    static void describe(Schema<ButtonClick>& s);

    /// The receiver of this button's clicks: the one found first (the controller that is `Instance`, else in the
    /// runner scene the controller on the object that hears the run, else any controller of the scene), kept while it
    /// lives. Null when the scene has none.
    GUIController* GuiController();
    void setGuiController(GUIController* controller);
    /// The button's own collider, else the first one below it; found once and kept while it lives. Null when it
    /// has none, and then it never clicks.
    Collider* Collider2D();

    /// The click: analytics, then the receiver's `ButtonClick(name)`.
    void OnClick();
    /// The scale the button goes back to when released.
    void SetInitialScale(float x, float y, float z);
    void showPressedLook();
    void showNormalLook();

    SpriteRef OnSprite;     ///< The pressed look; none keeps the sprite.
    bool scaleDown = true;  ///< Shrinks while pressed.

private:
    void onCreate() override;
    void onFrame() override;

    SpriteRef offSprite;  ///< The normal look, taken from the renderer when the button is created.
    Ref<SpriteRenderer> renderer_;
    Ref<GUIController> guiController;
    bool onSpriteActive = false;  ///< It has a renderer and an `OnSprite`, so it swaps sprites.
    glm::vec3 initialScale{1.0f};
    Ref<Collider> newCollider2D;
};

}  // namespace zarn
