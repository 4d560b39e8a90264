/*
 * Hands the VS-power attack to the first live component of the registered type name found on an
 * active child of the container. Inactive children are passed over, and a missing world, container
 * or match yields false.
 */
#include "vs/sweeps/HeroVSPower.h"

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn {

bool HeroVSPower::start() {
    if (!World::exists()) return false;
    Object* container = world().find("HeroContainer");
    if (!container) return false;
    for (auto& child : container->children()) {
        if (!child->activeInHierarchy()) continue;
        for (auto& c : child->components())
            if (!c->destroyed() && c->type() && c->type()->name == std::string_view("VSCharacterController"))
                return c->call("VSPowerAttack");
    }
    return false;
}

}  // namespace zarn
