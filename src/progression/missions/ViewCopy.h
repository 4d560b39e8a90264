#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

/// A copy of a mission view's template at the active scene's root, where the template stands, named `name`, and
/// its view component. A missing template is logged and leaves a bare object with the component, so that the
/// calls on the view still have something to act on.
template <class View>
View& copyViewTemplate(std::string_view path, const std::string& name) {
    Object* copy = nullptr;
    if (const Object* original = world().assets().loadTemplate(path))
        copy = &instantiate(*original, nullptr, original->transform().localPosition());
    else
        spdlog::error("{}: no template {}", name, path);
    if (!copy) copy = &world().createObject(name);
    copy->setName(name);
    View* view = copy->get<View>();
    return view ? *view : copy->add<View>();
}

}  // namespace zarn
