#pragma once

#include <string_view>

#include "platform/scene/Object.h"

namespace zarn {

/// The component T of the child at `path` below `root` ("Canvas/Title"), inactive children too; an empty handle
/// when there is no such child or it has no T. For the rows and panels that find their own parts by name.
template <class T>
Ref<T> componentAt(const Object& root, std::string_view path) {
    const Object* o = root.child(path);
    return Ref<T>(o ? o->get<T>() : nullptr);
}

}  // namespace zarn
