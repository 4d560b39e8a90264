#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// Vertical parallax of a scenery object: it moves down by `relativeDistance` of the main camera's height, so that
/// far things rise and fall less than the view. With 0 it switches itself off.
class VerticalCameraFollowScript final : public Component {
public:
    static void describe(Schema<VerticalCameraFollowScript>& s);

    float startY = 0.0f;
    Ref<Object> cameraTransform;
    float relativeDistance = 0.1f;
    Ref<Object> _transform;

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zarn
