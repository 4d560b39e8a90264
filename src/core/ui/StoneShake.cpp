/*
 * Adds one random offset per frame, not scaled by frame time, so the drift grows with the frame
 * rate.
 */
#include "core/ui/StoneShake.h"

#include "core/ui/InsideUnitSphere.h"
#include "platform/scene/World.h"

namespace zarn {

void StoneShake::onFrame() {
    if (World::current().time().scale <= 0.0f) return;
    transform().setLocalPosition(transform().localPosition() + insideUnitSphere(effectsRandom()) * stepRadius);
}

}  // namespace zarn
