#pragma once

#include <glm/glm.hpp>

#include "core/state/Constants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// One repeating layer of a run's background, a child of an object that follows the camera. It slides against
/// the camera by `speed` times the camera's travel (0: it stays with the view, far away; 1: it stands still in
/// the world) and wraps by one tile width so that its local x stays within (-tileWidth, 0]: content drawn for one
/// tile, repeated three times from -tileWidth, fills any view up to two tiles wide.
class ParalaxBackgroundScript final : public Component {
public:
    /// Raised on every wrap, before the layer jumps, with the local shift of the jump (+ or - tileWidth).
    using ResetView = Event<float>;

    float speed = 2.0f;                                ///< Layer shift against the camera per unit of camera travel.
    float tileWidth = Constants::backgroundTileWidth;  ///< World units.
    glm::vec3 tmpVector3{0.0f};                        ///< The layer's next local position (working value).
    float lastCameraX = 0.0f;
    Ref<Object> cameraTransform;
    ResetView onResetView;

    static void describe(Schema<ParalaxBackgroundScript>& s);

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zarn
