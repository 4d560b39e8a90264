#pragma once

namespace zarn {

/// Registers Rigidbody, BoxCollider and CircleCollider under those names, for content.
void registerPhysicsComponents();

}  // namespace zarn
