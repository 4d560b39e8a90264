#pragma once

#include <glm/glm.hpp>

namespace zarn {

class Random;

/// A point drawn evenly from the ball of radius 1 around the origin.
glm::vec3 insideUnitSphere(Random& random);

/// The stream that jitters and trembles draw from: the effects' own, so that a shake, which draws as often as
/// the frame rate makes it, never changes what the game's rules draw.
Random& effectsRandom();

}  // namespace zarn
