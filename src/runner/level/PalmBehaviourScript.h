#pragma once

#include <glm/glm.hpp>

#include "core/state/Constants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A palm (or any tall plant) of a background layer, placed in world coordinates. It moves only with its layer;
/// once it is more than a tile width behind the camera (checked every 0.5 s of game time) it comes back one to
/// three tile widths ahead, with a new size, perhaps mirrored, and lowered so that its foot stays on the ground
/// (with a pivot as high above the foot as half `initSize`). When its layer wraps it keeps its world place.
class PalmBehaviourScript final : public Component {
public:
    float tileWidth = Constants::backgroundTileWidth;
    float minScale = 0.8f;
    float maxScale = 1.3f;
    float maxRandomY = 0.0f;  ///< Above 0 the palm keeps its height when it re-enters.
    /// World units: the height of its own sprite renderer plus those of every sprite renderer in its hierarchy,
    /// its own again among them; taken when it starts.
    float initSize = 0.0f;
    float lastMove = 0.0f;  ///< The height correction of the previous re-entry.
    glm::vec3 tmpVector3{0.0f};
    Ref<Object> cameraTransform;

    static void describe(Schema<PalmBehaviourScript>& s);

    /// The handler of the parent layer's wrap: undoes the layer's jump of `xMove`.
    void OnParentResetView(float xMove);
    /// One re-entry test, as the routine makes it.
    void CheckIfReset();

private:
    void onStart() override;
    Routine checkRoutine();
    float lastCameraX_ = 0.0f;  ///< Only for taking the camera.
};

}  // namespace zarn
