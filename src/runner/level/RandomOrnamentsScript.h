#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Strews ornaments along a strip of middle pieces at random gaps, 0.05 s apart, each randomized by its own
/// OrnamentRandomizerScript. An ornament is laid only when its far edge lies before the strip's end.
class RandomOrnamentsScript final : public Component {
public:
    std::vector<TemplateRef> Ornaments;
    float minFree = 1, maxFree = 4;  ///< Gap bounds between ornaments, world units.
    Ref<Object> root;                ///< Parent of the laid ornaments.

    static void describe(Schema<RandomOrnamentsScript>& s);

    void spawnOrnaments(int length, glm::vec3 position, Ref<Object> root);
    Routine Spawn(int length, glm::vec3 position);
};

}  // namespace zarn
