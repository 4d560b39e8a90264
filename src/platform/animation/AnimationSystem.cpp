/*
 * Keeps the list of enabled players and runs each of them once per step, giving it the scaled or
 * unscaled frame time its updateMode asks for. The system built last is the one current() returns.
 * A removal during a step only nulls the entry, so the indices of the running loop stay valid; the
 * nulls are erased once the loop is done.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
AnimationSystem* currentSystem = nullptr;
}

AnimationSystem::AnimationSystem() {
    currentSystem = this;
    if (!World::exists()) return;
    for (Component* c : World::current().liveComponents())
        if (auto* player = dynamic_cast<AnimationPlayer*>(c); player && !c->destroyed() && c->isActiveAndEnabled())
            add(*player);
}

AnimationSystem::~AnimationSystem() {
    // A system built later may already hold this place, and the end of an older one must not clear
    // it.
    if (currentSystem == this) currentSystem = nullptr;
    if (World::exists()) World::current().removeSystem(*this);
}

AnimationSystem* AnimationSystem::current() { return currentSystem; }

void AnimationSystem::add(AnimationPlayer& player) {
    // A player already listed is not added again, since a second entry would advance it twice in a
    // frame.
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void AnimationSystem::remove(AnimationPlayer& player) {
    auto it = std::find(players_.begin(), players_.end(), &player);
    if (it == players_.end()) return;
    if (stepping_)
        *it = nullptr;
    else
        players_.erase(it);
}

void AnimationSystem::animate(const Time& time) {
    stepping_ = true;
    // Players enabled by an event of this step join from the next one.
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index on every turn: an add during the step may reallocate the vector, which
        // would break an iterator.
        AnimationPlayer* p = players_[i];
        if (!p || p->destroyed() || !p->isActiveAndEnabled()) continue;
        const float seconds = p->updateMode == AnimationUpdate::Unscaled ? time.unscaledDelta : time.delta;
        try {
            p->animate(seconds);
        } catch (const std::exception& e) {
            World::current().reportHookError(&p->object(), "animate", e);
        }
    }
    stepping_ = false;
    std::erase(players_, nullptr);
}

}  // namespace zarn
