/*
 * Adds speed times the frame's game time to the object's x position every frame.
 */
#include "runner/camera/CameraMoveTest.h"

#include "platform/scene/World.h"

namespace zarn {

void CameraMoveTest::onLateFrame() {
    glm::vec3 p = transform().position();
    p.x += speed * World::current().time().delta;
    transform().setPosition(p);
}

}  // namespace zarn
