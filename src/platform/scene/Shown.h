#pragma once

#include "platform/scene/Object.h"

namespace zarn {

/// Shows or hides an object that may be gone already; a gone or missing one is left alone.
inline void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace zarn
