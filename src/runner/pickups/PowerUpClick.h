#pragma once

#include <glm/glm.hpp>

#include "core/scenes/GUIController.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "runner/pickups/FillBar.h"

namespace zarn {

/// A power-up button of the run's heads-up layer (tough skin, double jump, time slow) whose bar fills as its
/// power-up charges. The child "BackgroundLayer" shows the bar, the child "Symbol" the power-up's picture, dimmed
/// while charging. The run controller drives the charge; a clickable button sends its clicks to the controller by
/// its object's name, pressed as every sprite button is.
class PowerUpClick final : public Component {
public:
    static void describe(Schema<PowerUpClick>& s);

    /// Charges from `rechargeValue` up to `maxValue` in `timeToFull` seconds of game time, in steps of
    /// `rechargeStep`; when full the symbol turns white. A time of 0 or less, or a start at or above the maximum,
    /// is full at the first step.
    void startRecharging(float timeToFull, float rechargeValue);
    /// Sets the charge to 100 and drains the maximum over `time` seconds of game time; it goes on falling below
    /// zero (the bar shows empty) until the next startRecharging.
    void startUnloading(float time);
    /// Draws the bar for `currentValue`.
    void RefreshView();
    /// Sends `ButtonClick` with this object's name to the receiver.
    void OnClick();

    /// The receiver of clicks, found once and kept: `GUIController.Instance`, else in the runner scene its run
    /// controller, else any controller of the scene.
    GUIController* GuiController();
    /// The button's collider: its own, else the first among its children; looked up once.
    Collider* Collider2D();
    /// The bar's current picture.
    const SpriteRef& shownBar() const;

    float rechargeStep = 0.1f;  ///< Seconds between two charge steps.
    float maxValue = 100.0f;
    float currentValue = 0.0f;
    bool clickable = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void setSymbolColour(float alpha);
    Routine recharge(float timeToFull, float rechargeValue);
    Routine unload(float time);
    Routine redraw();

    float oldValue = -1.0f;  ///< The charge last drawn.
    FillBar bar;
    Ref<SpriteRenderer> symbolRenderer;
    Ref<GUIController> guiController;
    glm::vec3 initialScale{1.0f};
    Ref<Collider> newCollider2D;
};

}  // namespace zarn
