#pragma once

#include "core/state/Constants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The silhouette of a big creature walking far behind the track, with no part in the run. It drifts against the
/// camera by `speed` times the camera's travel; once more than two tile widths from its parent's origin (checked
/// every 0.3 s of game time) it comes back one to two tile widths ahead, at local height -2.7, with a new size,
/// facing either way.
class VekkBackgroundScript final : public Component {
public:
    float tileWidth = Constants::backgroundTileWidth;
    float speed = 2.0f;
    float minScale = 0.8f;
    float maxScale = 1.3f;
    float lastCameraX = 0.0f;
    Ref<Object> cameraTransform;
    float x_move = 0.0f;  ///< The last frame's drift.

    static void describe(Schema<VekkBackgroundScript>& s);

    /// One re-entry test, as the routine makes it.
    void checkIfReset();

private:
    void onStart() override;
    void onFrame() override;
    Routine checkRoutine();
};

}  // namespace zarn
