#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// A fighter as the battle's controller sees it: the hero, a single enemy (VSCharacterController) or a group
/// of enemies acting as one (VSCharacterGroupController). The controller starts and stops its animations and
/// asks for blows and the death; the fighter answers through its clips' events (see VSCharacterController).
class IVSCharacter : public Component {
public:
    virtual bool IsHero() const = 0;
    virtual void IsHero(bool value) = 0;
    /// Carried for content; the fight does not use it.
    virtual int Score() const = 0;
    virtual void Score(int value) = 0;
    /// Plays "Idle" and lets the animation run (speed 1); a group starts its members one second apart.
    virtual void PrepareToFight() = 0;
    /// Speed 0 when true, 1 when false.
    virtual void PauseAnimationSpeed(bool value) = 0;
    /// Fires "Attack1". `isCriticHit` is not shown; `_isFirstRoundAttack` decides what the blow's end reports.
    virtual void Attack(bool isCriticHit, bool _isFirstRoundAttack) = 0;
    /// Fires "Death"; the end of the death clip reports the fight's end once.
    virtual void Death() = 0;
    /// Playback rate of the fighter's animations (0 freezes them).
    virtual void SetAnimationSpeed(float speed) = 0;

protected:
    IVSCharacter() = default;
};

}  // namespace zarn
