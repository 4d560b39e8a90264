#pragma once

#include "core/state/Settings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Collider;
class GameManagerScript;

/// A check box: the ticks "Tick1" and "Tick2" show while it is on. A single finger (or the held left mouse
/// button) on its collider toggles it, and again every quarter of a second while it stays there. With a
/// `SettingPosition` of vibrations or camera shake it edits that setting.
class CheckBoxScript final : public Component {
public:
    static constexpr float DISABLE_TIME = 0.25f;  ///< Real seconds between two toggles.

    static void describe(Schema<CheckBoxScript>& s);

    /// Sets the box, its setting and its ticks.
    void SetState(bool state);
    bool state() const { return active_; }
    void PlaySound() {}
    /// The box's own collider, else the first one below it; looked up on first use. Null when it has none.
    Collider* Collider2D();

    Settings::SettingsPositions SettingPosition = Settings::SettingsPositions::None;

private:
    void onStart() override;
    void onFrame() override;
    /// Toggles unless the last toggle was less than DISABLE_TIME ago.
    void toggle();
    /// The setting this box edits, or null.
    bool* setting() const;

    Ref<Object> tick1;
    Ref<Object> tick2;
    bool active_ = false;
    Ref<GameManagerScript> gameManager;
    double lastTouch = 0.0;  ///< Real seconds since start-up at the last toggle.
    Ref<Collider> newCollider2D;
};

}  // namespace zarn
