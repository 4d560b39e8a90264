/*
 * Runs buttons that act as soon as the pointer goes down, by sending a named message to a target
 * object. The state picks the sprite and can block the click. The category tab adds a scale and a
 * tilt to the same state.
 */
#include "core/scenes/GUIManager.h"

#include <spdlog/spdlog.h>

#include <glm/gtc/quaternion.hpp>

#include "core/CoreServices.h"
#include "core/input/PressGesture.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void GUIManager::setState(BUTTON_STATE state) {
    _state = state;
    refresIcon();
}

void GUIManager::refresIcon() {
    SpriteRef icon;
    switch (_state) {
        case BUTTON_STATE::HOVER: icon = hoverIcon; break;
        case BUTTON_STATE::ENABLE: icon = enabledIcon; break;
        case BUTTON_STATE::DISABLE:
        case BUTTON_STATE::SELECTED: icon = disableIcon; break;
        default: icon = defaultIcon; break;
    }
    // Leaving before the renderer is looked up means that a state without a sprite neither blanks
    // the picture nor adds a renderer.
    if (!icon) return;
    SpriteRenderer* renderer = object().get<SpriteRenderer>();
    if (!renderer) renderer = &object().add<SpriteRenderer>();
    renderer->sprite = icon;
}

void GUIManager::onFrame() {
    if (PressGesture::tapped(Collider2D())) callFunc();
}

void GUIManager::callFunc() {
    // The check sits here rather than in onFrame, so a call by method name is blocked in this
    // state too.
    if (_state == BUTTON_STATE::DISABLE) return;
    Object& target = *trigger;
    if (GameManagerScript::Instance())
        CoreServices::current().system.analytics.customEvent("Button", {{target.name(), name()}});
    if (!target.send(MethodToCall))
        spdlog::error("{} has no method {} for the button {}", target.path(), MethodToCall, object().path());
}

Collider* GUIManager::Collider2D() {
    if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    return newCollider2D.tryGet();
}

// Setting the state changes only the sprite; the scale and tilt follow when this is called
// afterwards.
void GUIManagerToCategories::RefreshItem() {
    refresIcon();
    if (state() == BUTTON_STATE::SELECTED) {
        transform().setLocalScale({1.2f, 1.2f, 1.0f});
        // The axis points along -z, which makes a positive angle turn clockwise.
        transform().setLocalRotation(glm::angleAxis(glm::radians(11.0f), glm::vec3(0, 0, -1)));
    } else {
        transform().setLocalScale({1.0f, 1.0f, 1.0f});
        transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

}  // namespace zarn
