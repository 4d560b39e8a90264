#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace zarn {

class Object;

/// How fast an eaten pickup shrinks: the length of its scale vector lost per second of game time.
inline constexpr float pickupShrinkSpeed = 2.0f;

/// The shrinking of an eaten pickup (meat or bonus), run by the pickup's script: after one frame its local scale
/// moves straight towards zero by `pickupShrinkSpeed` × the frame's game time step, once a frame, and when it is
/// zero the pickup goes back to its pool.
Routine ScaleToZero(Ref<Object> pickup);

}  // namespace zarn
