/*
 * Returns the advertising layer already in the world, or creates it on a lasting object if its
 * component type is registered.
 */
#include "core/scenes/IAdsManager.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn {

IAdsManager* IAdsManager::Instance() {
    if (IAdsManager* live = world().findOfType<IAdsManager>()) return live;
    if (!ComponentType::find(componentName)) return nullptr;
    Object& holder = world().createObject(componentName);
    world().keepAcrossScenes(holder);
    return dynamic_cast<IAdsManager*>(holder.add(componentName));
}

}  // namespace zarn
