#pragma once

#include <string_view>

#include "platform/scene/CallArgs.h"
#include "platform/scene/Handle.h"

namespace zarn {

class Component;

/// How the fighters and the signs reach the battle's controller: the scene's component registered as
/// "VSGameController", called by its methods' names ("SecondAttack", "NextRound", "VSPowerAttack",
/// "ShowEndScreen", "PlayMusic") and read through its field "isMissHit". An empty link calls nothing, so a
/// fighter shown outside a battle (a preview, a tutorial demo) plays its clips harmlessly.
class VSControllerLink {
public:
    /// The first active component registered as "VSGameController" (on the main camera first), or empty.
    static VSControllerLink find();
    /// The controller on this object, or empty.
    static VSControllerLink on(const Object& object);

    bool alive() const { return controller_.alive(); }
    /// Calls a method by name; false when there is no controller or it has no such method.
    bool call(std::string_view method, const CallArgs& args = {}) const;
    /// The controller's "isMissHit": the last roll missed. False without a controller.
    bool isMissHit() const;

private:
    Ref<Component> controller_;
};

}  // namespace zarn
