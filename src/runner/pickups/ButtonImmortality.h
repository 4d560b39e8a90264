#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The indestructibility button of the run: each press spends one stored use for 15 s of game time in which the
/// hero ignores hits and wears the aura (the child "AuraFX", moved onto the hero meanwhile). It shows the uses
/// left (up to 99) and is dimmed and dead once none is left. Pressed on the screen as every sprite button is, or by
/// the key bound to indestructibility where there is no touch screen.
class ButtonImmortality final : public Component {
public:
    static void describe(Schema<ButtonImmortality>& s);

    /// Shows the uses left and makes the button clickable when there is one.
    void RefreshView();
    /// Spends a use, when there is one.
    void OnClick();
    /// Hides the aura, wherever it is.
    void TurnOffAura();
    /// The button's collider: its own, else the first among its children; looked up once.
    Collider* Collider2D();

    bool clickable = false;
    /// The counter's colour with no use left and with uses left, and the picture's with none left.
    std::vector<Color> colors{{1, 1, 0, 0.4f}, {1, 1, 0, 1}, {1, 1, 1, 0.4f}};

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    Routine use();
    int uses() const;

    Ref<TextRenderer> counterText;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Animation> _animation;
    Ref<Object> AuraFX;
    glm::vec3 initialScale{1.0f};
    Ref<Collider> newCollider2D;
};

}  // namespace zarn
