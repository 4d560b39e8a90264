#include "core/input/IndependentTime.h"

#include "platform/scene/World.h"

namespace zarn {

void IndependentTime::onFrame() {
    const float now = static_cast<float>(world().time().realTime);
    deltaTime = now - LastTime;
    LastTime = now;
}

}  // namespace zarn
