#include "core/ui/InsideUnitSphere.h"

#include "platform/render/ParticleSystem.h"
#include "platform/system/Random.h"

namespace zarn {

glm::vec3 insideUnitSphere(Random& random) {
    // Drawn from the cube around the ball until a point falls inside: even over the ball, about two tries.
    for (;;) {
        const glm::vec3 p(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Random& effectsRandom() { return ParticleSystem::random(); }

}  // namespace zarn
