#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Handle.h"

namespace zarn {

class GameQuickTap;

/// A ring of the quick-tap game, on its slot object beside a 2D collider and the tag "Enemy". Its animator has the
/// states "Idle", "Loading" and "PawAttack"; the "Loading" clip ends with the event AnimatorFullProgress. Each time
/// the slot is enabled the ring takes the game's speed and starts loading; a tap shows a paw strike turned at
/// random and tells the game how far the loading had come.
class ProgressCircleAnimator final : public Component {
public:
    static void describe(Schema<ProgressCircleAnimator>& s);

    /// Back to no turn and the state "Idle".
    void Reset();
    /// Enables the slot's collider and plays "Loading" at `speed`.
    void StartProgress();
    /// The tap: the collider goes off (a ring counts once), the paw strike plays and the game hears the loading
    /// time, 0 at the start of "Loading" and 1 at its end.
    void Clicked();
    /// The end event of "Loading": the ring is full, the round is lost.
    void AnimatorFullProgress();

    Ref<GameQuickTap> controller;  ///< the game above it in the object tree
    float speed = 1.0f;            ///< animator speed while loading; the game's, copied at every enable
    Ref<Animator> anim;            ///< the ring's animator, on the slot object

private:
    void onEnable() override;
};

}  // namespace zarn
