#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace zarn {

/// How scenery follows the main camera: by its world x alone. Each scenery component keeps the camera's object
/// and the x it saw last; the travel of a frame is that last x less the camera's x now (negative while the camera
/// moves right). Scenery that starts before the scene's camera exists finds it on a later frame.
class SceneryCamera {
public:
    /// Takes the main camera's object into `camera` and its x into `lastX`; false (and nothing changed) without one.
    static bool take(Ref<Object>& camera, float& lastX);
    /// The travel since the last call, in world units, and `lastX` := the camera's x. A missing camera is taken
    /// now and gives a travel of 0; with none at all the travel is 0.
    static float travel(Ref<Object>& camera, float& lastX);
    /// The camera's world x, or 0 without one.
    static float x(const Ref<Object>& camera);
};

}  // namespace zarn
