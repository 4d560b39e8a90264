/*
 * Writes the wanted order to the renderer and records it only on success, so the next onFrame()
 * retries a skipped attempt.
 */
#include "core/ui/OrderInLayer.h"

#include "platform/render/Drawable.h"

namespace zarn {

void OrderInLayer::onFrame() {
    if (!applied_ || orderInLayer != oldOrderInLayer) apply();
}

void OrderInLayer::apply() {
    Drawable* renderer = object().get<Drawable>();
    if (!renderer || !renderer->enabled()) return;
    renderer->order = orderInLayer;
    oldOrderInLayer = orderInLayer;
    applied_ = true;
}

}  // namespace zarn
