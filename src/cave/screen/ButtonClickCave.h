#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarn {

class Collider;
class GUICave;
class SpriteRenderer;

/// A sprite button of the cave: the back button, the carousel's arrows, the item counters, the home button and
/// the info popup's close button. It presses as every button does (see PressGesture) and hands its own object to
/// the cave screen, which acts on the object's name.
class ButtonClickCave final : public Component {
public:
    static void describe(Schema<ButtonClickCave>& s);

    /// The click: analytics, then `GUICave.ButtonClick` with this button's object.
    void OnClick();
    /// The button's own collider, else the first one below it; null when it has none, and then it never clicks.
    Collider* Collider2D();

    SpriteRef OnSprite;     ///< The pressed look; none keeps the sprite.
    bool scaleDown = true;  ///< Shrinks while pressed.

private:
    void onCreate() override;
    void onFrame() override;
    void showLook(bool pressed);

    Ref<GUICave> guiCave;
    Ref<SpriteRenderer> renderer_;
    SpriteRef offSprite;
    bool onSpriteActive = false;
    glm::vec3 initialScale{1.0f};
    Ref<Collider> newCollider2D;
};

}  // namespace zarn
