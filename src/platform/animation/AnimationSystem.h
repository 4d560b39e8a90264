#pragma once

#include <vector>

#include "platform/scene/System.h"

namespace zarn {

class AnimationPlayer;

/// Runs every enabled Animator and Animation of active objects in the frame's animate step (after onFrame
/// and the routines, before onLateFrame): each advances on its clock, writes its pose and fires the events
/// it passed. The app (or a test) makes one and adds it to the world; players find it through current().
class AnimationSystem final : public System {
public:
    /// Takes in the players already enabled in the world, if there is one.
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// The system in use, or null.
    static AnimationSystem* current();

    void animate(const Time& time) override;

    void add(AnimationPlayer& player);
    void remove(AnimationPlayer& player);

private:
    std::vector<AnimationPlayer*> players_;  ///< Enable order; a removed player leaves a null until the step ends.
    bool stepping_ = false;
};

}  // namespace zarn
