#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The numbers of the fight in progress, as class-wide values (no instance carries any: the component type exists
/// only so that content may name it). They start at the defaults below when the game starts and keep their values
/// from one fight to the next; VSDifficultLevel overwrites every one but ATTACK_EFFECTIVNESS_HERO when a battle
/// scene wakes. Lives and attack powers are in life points; chances are probabilities from 0 to 1; critical powers
/// are the extra factor of a critical blow (0.2 makes it 1.2 times as strong).
class VSModel final : public Component {
public:
    static inline float LIFE_HERO = 30;   ///< lowered by the enemy's blows; may go below 0
    static inline float LIFE_ENEMY = 30;  ///< lowered by the hero's blows, set to 0 by the VS power; may go below 0
    static inline float DEF_HERO = 4;     ///< taken off each enemy blow (0 in a fight)
    static inline float DEF_ENEMY = 4;    ///< taken off each hero blow (0 in a fight)
    static inline float ATTACK_POWER_HERO = 10;
    static inline float ATTACK_POWER_ENEMY = 10;
    /// How well the last mini-game went, 0.5 to 1.5 (1.5 for a super attack). Written by the mini-games just before
    /// they report a blow or a super attack, never on a miss; not reset between fights.
    static inline float ATTACK_EFFECTIVNESS_HERO = 1;
    static inline float CRITIC_POW_HERO = 0.05f;
    static inline float CRITIC_POW_ENEMY = 0.05f;
    static inline float CRITIC_CHANCE_HERO = 0.05f;
    static inline float CRITIC_CHANCE_ENEMY = 0.05f;
    static inline float MISS_CHANCE_HERO = 0.05f;
    static inline float MISS_CHANCE_ENEMY = 0.05f;

    static void describe(Schema<VSModel>&) {}
};

}  // namespace zarn
