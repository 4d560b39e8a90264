#pragma once

#include "core/state/Constants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;

/// A pterodactyl flying far behind the track, with no part in the run. It drifts against the camera by `speed`
/// times the camera's travel; once its local x reaches `tileWidth` it comes back on the left, between -3.5 and
/// -0.5 tile widths, at a height of 0 to 3 with a new size, and a speed changed by a factor of 0.8 to 1.2. Its
/// parent decides where "out of view" lies, and a `speed` below 1 under a parent that follows the camera makes it
/// fly right across the view.
class PterodactylBackground final : public Component {
public:
    float animationSpeed = 0.7f;  ///< Playback speed of its animator (on it or below it).
    float tileWidth = Constants::backgroundTileWidth;
    float speed = 2.0f;
    float minScale = 0.8f;
    float maxScale = 1.3f;
    float lastCameraX = 0.0f;
    Ref<Object> cameraTransform;
    float x_move = 0.0f;  ///< The last frame's drift.

    static void describe(Schema<PterodactylBackground>& s);

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zarn
