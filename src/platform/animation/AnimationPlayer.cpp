/*
 * Ties a player to the current AnimationSystem while it is enabled, and gives derived players
 * their targets and event delivery. Each use of the system allows for there being none.
 */
#include "platform/animation/AnimationPlayer.h"

#include <spdlog/spdlog.h>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/scene/World.h"

namespace zarn {

// Removal here may follow one made on disabling.
AnimationPlayer::~AnimationPlayer() {
    if (AnimationSystem* system = AnimationSystem::current()) system->remove(*this);
}

void AnimationPlayer::onEnable() {
    if (AnimationSystem* system = AnimationSystem::current()) system->add(*this);
}

void AnimationPlayer::onDisable() {
    if (AnimationSystem* system = AnimationSystem::current()) system->remove(*this);
}

AnimationTargets& AnimationPlayer::targets() {
    // Made at first use, then kept for the player's life.
    if (!targets_) targets_ = std::make_unique<AnimationTargets>(object());
    return *targets_;
}

void AnimationPlayer::fire(const std::vector<const ClipEvent*>& events) {
    if (events.empty()) return;
    // The object is followed by handle: an event may destroy or deactivate it.
    Ref<Object> self = object().self();
    for (const ClipEvent* e : events) {
        Object* o = self.tryGet();
        if (!o || o->destroyed()) return;
        // Caught per event, so a failing method is reported and the remaining events still go out.
        try {
            o->send(e->method, e->args);
        } catch (const std::exception& error) {
            World::current().reportHookError(o, "animation event " + e->method, error);
        }
    }
}

}  // namespace zarn
