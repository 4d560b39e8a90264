/*
 * Publishes the real time between updates, subtracting as doubles before narrowing to float.
 */
#include "core/input/IndependentTime.h"

#include "platform/scene/World.h"

namespace zarn {

void IndependentTime::onFrame() {
    const double now = world().time().realTime;
    deltaTime = static_cast<float>(now - LastTime);
    LastTime = now;
}

}  // namespace zarn
