#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Shifts an object by a fixed vector when a spawner places it (ornaments and objects laid on rows).
class SpawnInitScript final : public Component {
public:
    glm::vec3 initialTranslateVector{0.0f};  ///< World units, added to the local position.

    static void describe(Schema<SpawnInitScript>& s) {
        s.field("initialTranslateVector", &SpawnInitScript::initialTranslateVector)
            .method("Initialize", &SpawnInitScript::Initialize);
    }

    void Initialize() { transform().setLocalPosition(transform().localPosition() + initialTranslateVector); }
};

}  // namespace zarn
