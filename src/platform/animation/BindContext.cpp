/*
 * Gives a field's codec the running world's assets and finds child paths at once, so the callback
 * runs before resolveLater() returns or an error is noted.
 */
#include "platform/animation/BindContext.h"

#include <fmt/format.h>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace zarn {

Assets& BindContext::assets() { return World::current().assets(); }

void BindContext::resolveLater(std::string path, std::function<void(Object&)> resolved) {
    if (Object* found = owner_.child(path))
        resolved(*found);
    else
        error(fmt::format("\"{}\" finds no object from \"{}\"", path, owner_.path()));
}

}  // namespace zarn
