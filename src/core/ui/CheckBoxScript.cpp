/*
 * Shows one on/off setting as a pair of ticks and flips it when the box is pressed. The setting is
 * read once at start; after that each change goes through SetState, which updates the box, the
 * game manager's live settings and the ticks together. Nothing here writes the settings to the
 * store.
 */
#include "core/ui/CheckBoxScript.h"

#include "core/input/Finger.h"
#include "core/state/GameManagerScript.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace zarn {

void CheckBoxScript::describe(Schema<CheckBoxScript>& s) {
    s.field("SettingPosition", &CheckBoxScript::SettingPosition);
    s.method("SetState", &CheckBoxScript::SetState).method("PlaySound", &CheckBoxScript::PlaySound);
}

// Gives a pointer straight into the manager's settings, or null without a manager or for a
// position that is not one of the two switches. It is fetched anew for each use, not kept, as the
// manager may be gone by then.
bool* CheckBoxScript::setting() const {
    GameManagerScript* manager = gameManager.tryGet();
    if (!manager) return nullptr;
    switch (SettingPosition) {
        case Settings::SettingsPositions::VibrationsEnabled: return &manager->settings.VibrationsEnabled;
        case Settings::SettingsPositions::CameraShakeEnabled: return &manager->settings.CameraShakeEnabled;
        default: return nullptr;
    }
}

void CheckBoxScript::onStart() {
    if (Object* t = object().child("Tick1")) tick1 = t->self();
    if (Object* t = object().child("Tick2")) tick2 = t->self();
    gameManager = GameManagerScript::Instance();
    if (const bool* value = setting()) active_ = *value;
    // Runs last, since it needs the ticks and the manager found above.
    SetState(active_);
}

void CheckBoxScript::SetState(bool state) {
    active_ = state;
    if (bool* value = setting()) *value = state;
    for (const Ref<Object>& tick : {tick1, tick2})
        if (Object* t = tick.tryGet()) t->setActive(state);
}

Collider* CheckBoxScript::Collider2D() {
    if (!newCollider2D) {
        newCollider2D = object().get<Collider>();
        if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    }
    return newCollider2D.tryGet();
}

void CheckBoxScript::onFrame() {
    const Input& input = Input::current();
    const bool pointing = input.touchSupported() ? input.touchCount() == 1 : input.mouseHeld();
    if (!pointing) return;
    const Collider* own = Collider2D();
    // The collider found at the point must be this box's own; any other leaves the box alone.
    if (own && Physics::current().overlapPoint(glm::vec2(Finger::realPosition())) == own) toggle();
}

void CheckBoxScript::toggle() {
    const double now = world().time().realTime;
    // onFrame calls this on every frame of a press, so flips within DISABLE_TIME of the last are
    // dropped. A dropped one does not restart the wait.
    if (now - lastTouch <= DISABLE_TIME) return;
    lastTouch = now;
    SetState(!active_);
}

}  // namespace zarn
