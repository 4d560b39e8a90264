#include "runner/level/ParalaxBackgroundScript.h"

#include "runner/level/SceneryCamera.h"

namespace zarn {

void ParalaxBackgroundScript::describe(Schema<ParalaxBackgroundScript>& s) {
    s.field("speed", &ParalaxBackgroundScript::speed).field("tileWidth", &ParalaxBackgroundScript::tileWidth);
}

void ParalaxBackgroundScript::onStart() { SceneryCamera::take(cameraTransform, lastCameraX); }

void ParalaxBackgroundScript::onFrame() {
    const float d = SceneryCamera::travel(cameraTransform, lastCameraX);
    const glm::vec3 before = transform().localPosition();
    tmpVector3 = before + glm::vec3(d * speed, 0.0f, 0.0f);
    // The wrap looks at where the layer stood before this frame's move, so a layer may lie one frame beyond
    // the tile before it jumps back.
    float xMove = 0.0f;
    if (before.x <= -tileWidth)
        xMove = tileWidth;
    else if (before.x > 0.0f)
        xMove = -tileWidth;
    if (xMove != 0.0f) {
        tmpVector3.x += xMove;
        onResetView(xMove);
    }
    transform().setLocalPosition(tmpVector3);
}

}  // namespace zarn
