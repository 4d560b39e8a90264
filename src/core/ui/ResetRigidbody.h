#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Puts a part of a pooled object back where it was made, at rest, each time it is enabled (so each time its
/// object is spawned again): a piece that flew off under physics starts its next life in place. It belongs on
/// parts, not on the copy's root, which Spawn places before waking it.
class ResetRigidbody final : public Component {
public:
    glm::vec3 initPosition{0.0f};  ///< Local position when created.
    glm::vec3 initRotation{0.0f};  ///< Local Euler angles in degrees when created.

    static void describe(Schema<ResetRigidbody>&) {}

private:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace zarn
