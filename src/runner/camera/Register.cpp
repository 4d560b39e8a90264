/*
 * Binds each component class of the run's camera to the string that content names it by. The
 * string is a literal of its own, so renaming a class in C++ does not change the name that content
 * must use.
 */
#include "runner/camera/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/camera/AlphaAnimation.h"
#include "runner/camera/BarShakeController.h"
#include "runner/camera/Camera2DFollow.h"
#include "runner/camera/CameraMoveTest.h"
#include "runner/camera/CameraShaker.h"
#include "runner/camera/VerticalCameraFollowScript.h"

namespace zarn {

void registerRunnerCameraComponents() {
    ComponentType::add<Camera2DFollow>("Camera2DFollow");
    ComponentType::add<CameraShaker>("CameraShaker");
    ComponentType::add<BarShakeController>("BarShakeController");
    ComponentType::add<AlphaAnimation>("AlphaAnimation");
    ComponentType::add<VerticalCameraFollowScript>("VerticalCameraFollowScript");
    ComponentType::add<CameraMoveTest>("CameraMoveTest");
}

}  // namespace zarn
