#pragma once

#include <string_view>

#include "platform/scene/CallArgs.h"
#include "platform/scene/Component.h"

namespace zarn {

class IRunListener;

/// How the enemies and hazards reach the parts of the run they report to: the hero (its collision component and
/// its motor, found by the hero's tag "Hero"), the run controller on the object "GUI" and the following camera
/// on the main camera. They are reached by the names their components and methods are registered under, so that
/// an enemy never holds them across frames and a part that is missing takes nothing.
class RunPeers {
public:
    /// The hero's root object (tagged "Hero"), or null.
    static Object* hero();
    /// Calls a method of the hero's components (the collision component takes "chaseKillAnim", "WaspHit" and
    /// "BoneTunnelHit"); false when none took it.
    static bool tellHero(std::string_view method, const CallArgs& args = {});
    /// The hero's motor found from one of the hero's parts: the nearest component, on the part or among its
    /// parents, that has the field "isAttack" (the attack window); null when there is none.
    static Component* heroMotor(const Object& heroPart);
    /// Whether a motor's attack window is open.
    static bool attacking(const Component& motor);

    /// The run controller on the object "GUI", as the listener of the run; null outside a run.
    static IRunListener* runController();
    /// Calls a method of the components of the object "GUI" ("setTimeSpeed"); false when none took it.
    static bool tellRunController(std::string_view method, const CallArgs& args = {});
    /// Calls a method of the main camera's components ("DelayCameraFollowTarget"); false when none took it.
    static bool tellCamera(std::string_view method, const CallArgs& args = {});
};

}  // namespace zarn
