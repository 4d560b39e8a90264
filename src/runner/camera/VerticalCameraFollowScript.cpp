/*
 * Sets the object's height each frame from its own starting height and the main camera's current
 * height; the camera and the starting height are taken once, in onStart.
 */
#include "runner/camera/VerticalCameraFollowScript.h"

#include "platform/render/Camera.h"

namespace zarn {

void VerticalCameraFollowScript::describe(Schema<VerticalCameraFollowScript>& s) {
    s.field("relativeDistance", &VerticalCameraFollowScript::relativeDistance);
}

void VerticalCameraFollowScript::onStart() {
    _transform = object().self();
    if (Camera* cam = Camera::main()) cameraTransform = cam->object().self();
    startY = transform().position().y;
    if (relativeDistance == 0.0f) setEnabled(false);
}

void VerticalCameraFollowScript::onFrame() {
    const Object* cam = cameraTransform.tryGet();
    if (!cam) return;
    glm::vec3 p = transform().position();
    // With startY 2, a camera height of 10 and relativeDistance 0.1, y becomes 2 - 1 = 1.
    p.y = startY - cam->transform().position().y * relativeDistance;
    transform().setPosition(p);
}

}  // namespace zarn
