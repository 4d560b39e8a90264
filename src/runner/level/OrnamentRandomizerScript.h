#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Gives an ornament a random turn, size, offset and tint when a spawner strews it.
class OrnamentRandomizerScript final : public Component {
public:
    float minScale = 1, maxScale = 1;
    float minRotatation = 0, maxRotation = 0;  ///< Degrees about z.
    float xRandom = 0, yRandom = 0;            ///< Widths of the random offset, world units.

    static void describe(Schema<OrnamentRandomizerScript>& s);

    void Randomize();
};

}  // namespace zarn
