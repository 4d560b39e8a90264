#pragma once

#include <vector>

#include "core/state/Constants.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A distant mountain of a run's background, a child of an object that follows the camera. It slides against the
/// camera by `speed` times its travel, and once it has left the stretch from -tileWidth to 2 × tileWidth (local x)
/// it comes back between one and two tile widths ahead with one of its tints, checked every 0.3 s of game time.
class MountainScript final : public Component {
public:
    float speed = 2.0f;
    float tileWidth = Constants::backgroundTileWidth;
    float lastCameraX = 0.0f;
    Ref<Object> cameraTransform;
    Ref<Object> Mountain;  ///< The object whose sprite renderer takes the tint.
    std::vector<Color> colors{Color::bytes(255, 191, 251), Color::bytes(255, 213, 120), Color::bytes(161, 161, 211),
                              Color::bytes(255, 255, 255), Color::bytes(161, 161, 211), Color::bytes(200, 200, 200)};

    static void describe(Schema<MountainScript>& s);

    /// One re-entry test, as the routine makes it.
    void checkIfReset();

private:
    void onStart() override;
    void onFrame() override;
    Routine checkRoutine();
};

}  // namespace zarn
