#pragma once

#include <string_view>

#include "platform/scene/Object.h"

namespace zarn {

/// The component of a row's part at a path below it; empty when the row lacks the part.
template <class T>
Ref<T> rowPart(const Object& row, std::string_view path) {
    Object* o = row.child(path);
    return o ? o->getComponent<T>() : Ref<T>();
}

}  // namespace zarn
