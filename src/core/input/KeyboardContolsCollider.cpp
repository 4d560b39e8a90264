/*
 * Turns a press on a key slot into a request to rebind its control. The slot looks for its dialog
 * whenever it is enabled, first among its parents and then in the whole world, and a press without
 * a dialog does nothing. Otherwise the slot lights its highlight and passes itself and its index
 * to the dialog.
 */
#include "core/input/KeyboardContolsCollider.h"

#include <spdlog/spdlog.h>

#include "core/input/ControlsSwitchDialog.h"
#include "core/state/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void KeyboardContolsCollider::describe(Schema<KeyboardContolsCollider>& s) {
    s.field("controlArrayPosition", &KeyboardContolsCollider::controlArrayPosition);
    s.field("highlight", &KeyboardContolsCollider::highlight);
}

SpriteRenderer* KeyboardContolsCollider::Highlight() {
    if (!highlight) highlight = object().get<SpriteRenderer>();
    return highlight.tryGet();
}

void KeyboardContolsCollider::onEnable() {
    controlsSwitchDialog = object().getInParent<ControlsSwitchDialog>();
    if (!controlsSwitchDialog) controlsSwitchDialog = World::current().findOfType<ControlsSwitchDialog>();
}

void KeyboardContolsCollider::onPointerDown() {
    ControlsSwitchDialog* dialog = controlsSwitchDialog.tryGet();
    if (!isActiveAndEnabled() || !dialog) return;
    // A bad index is logged and dropped before the dialog is touched, so its current state stays
    // as it was.
    if (controlArrayPosition < 0 || controlArrayPosition >= Settings::controlsCount) {
        spdlog::error("{}: controlArrayPosition {} names no control (0 to {})", object().path(), controlArrayPosition,
                      Settings::controlsCount - 1);
        return;
    }
    // Clearing comes first, so that whatever it resets cannot put out the highlight lit next.
    dialog->ClearColliders();
    if (SpriteRenderer* shown = Highlight()) shown->setEnabled(true);
    dialog->ActiveColliders(*this, controlArrayPosition);
}

}  // namespace zarn
