#pragma once

#include <glm/glm.hpp>

#include "core/state/Constants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A pair of hanging lianes high in a background (local y 7), a child of an object that follows the camera. It
/// slides against the camera by `speed` times its travel; once out of the stretch from -tileWidth to 5 × tileWidth
/// (checked every 0.3 s of game time) it comes back two to four tile widths ahead, perhaps mirrored, with the two
/// lianes hung anew.
class LianeScript final : public Component {
public:
    float speed = 2.0f;
    float tileWidth = Constants::backgroundTileWidth;
    float lastCameraX = 0.0f;
    float x_move = 0.0f;  ///< The camera's travel this frame (last x less the x now).
    Ref<Object> liane1;
    Ref<Object> liane2;
    glm::vec3 liane1Start{0.0f};  ///< Local positions of the lianes when the script started.
    glm::vec3 liane2Start{0.0f};
    Ref<Object> cameraTransform;

    static void describe(Schema<LianeScript>& s);

    /// Shifts each liane from its start by x in [-1, 2] and y in [-1, 5] and turns it a quarter either way.
    void RandomLianes();
    /// One re-entry test, as the routine makes it.
    void checkIfReset();

private:
    void onStart() override;
    void onFrame() override;
    Routine checkRoutine();
};

}  // namespace zarn
