#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace zarn {

class Collider;

/// The button kind of the shop and the cave: a tap (the pointer going down on its hit area) sends the message
/// `MethodToCall` to the object `trigger` (every component there with a method of that name and no arguments runs it).
/// Its look follows its state, one sprite per state; in state `DISABLE` it does not click.
class GUIManager : public Component {
public:
    enum class BUTTON_STATE { NORMAL = 0, HOVER = 1, ENABLE = 2, DISABLE = 3, SELECTED = 4 };

    static void describe(Schema<GUIManager>& s) { describeButton(s); }

    BUTTON_STATE state() const { return _state; }
    /// Stores the state and shows its sprite.
    void setState(BUTTON_STATE state);
    /// Shows the state's sprite (NORMAL: `defaultIcon`, HOVER: `hoverIcon`, ENABLE: `enabledIcon`, DISABLE and
    /// SELECTED: `disableIcon`), adding a sprite renderer when the object has none. A state without a sprite
    /// changes nothing.
    void refresIcon();
    /// The click: analytics, then the message to `trigger`; nothing in state DISABLE.
    void callFunc();
    /// The button's own collider, else the first one below it; null when it has none.
    Collider* Collider2D();

    std::string MethodToCall;
    Ref<Object> trigger;
    SpriteRef defaultIcon;
    SpriteRef hoverIcon;
    SpriteRef enabledIcon;
    SpriteRef disableIcon;

protected:
    template <class T>
    static void describeButton(Schema<T>& s) {
        s.field("MethodToCall", &GUIManager::MethodToCall)
            .field("trigger", &GUIManager::trigger)
            .field("defaultIcon", &GUIManager::defaultIcon)
            .field("hoverIcon", &GUIManager::hoverIcon)
            .field("enabledIcon", &GUIManager::enabledIcon)
            .field("disableIcon", &GUIManager::disableIcon)
            .field("state", &GUIManager::_state);
        s.method("refresIcon", &GUIManager::refresIcon).method("callFunc", &GUIManager::callFunc);
    }

private:
    void onCreate() override { refresIcon(); }
    void onFrame() override;

    BUTTON_STATE _state = BUTTON_STATE::NORMAL;
    Ref<Collider> newCollider2D;
};

/// The category tab of the shop: a selected tab stands larger and tilted.
class GUIManagerToCategories final : public GUIManager {
public:
    static void describe(Schema<GUIManagerToCategories>& s) {
        describeButton(s);
        s.method("RefreshItem", &GUIManagerToCategories::RefreshItem);
    }
    /// The state's sprite, then in state SELECTED a scale of 1.2 and a tilt of 11 degrees clockwise; otherwise
    /// scale 1 and no tilt.
    void RefreshItem();
};

/// A panel's click target that does nothing.
class PanelsClickMethods final : public Component {
public:
    static void describe(Schema<PanelsClickMethods>& s) { s.method("Click", &PanelsClickMethods::Click); }
    void Click() {}
};

template <>
inline const EnumNames<GUIManager::BUTTON_STATE> enumNames<GUIManager::BUTTON_STATE>{
    {"NORMAL", GUIManager::BUTTON_STATE::NORMAL},
    {"HOVER", GUIManager::BUTTON_STATE::HOVER},
    {"ENABLE", GUIManager::BUTTON_STATE::ENABLE},
    {"DISABLE", GUIManager::BUTTON_STATE::DISABLE},
    {"SELECTED", GUIManager::BUTTON_STATE::SELECTED}};

}  // namespace zarn
