#pragma once

#include "platform/input/PointerTargets.h"

namespace zarn {

/// What the pointer is over by the physics point query: the screen point seen through the main camera, and of
/// the colliders there (triggers too) the one nearest the camera, so a button in front wins and a dialog's
/// backdrop shields what lies behind it. Finds nothing while there is no physics or no main camera.
class PhysicsPointerTargets final : public PointerTargets {
public:
    Object* objectAt(glm::vec2 screenPoint) override;
};

}  // namespace zarn
