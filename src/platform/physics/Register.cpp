/*
 * Ties three physics component classes to the name strings content uses, so changing a string
 * breaks content that still has the old one.
 */
#include "platform/physics/Register.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerPhysicsComponents() {
    ComponentType::add<Rigidbody>("Rigidbody");
    ComponentType::add<BoxCollider>("BoxCollider");
    ComponentType::add<CircleCollider>("CircleCollider");
}

}  // namespace zarn
