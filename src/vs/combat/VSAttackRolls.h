#pragma once

namespace zarn {

class Random;

/// The rolls of one blow, on VSModel's current values. The battle controller makes them for every blow of a round:
/// first the miss roll (except for a super attack), then, for a blow that did not miss, the damage roll, and it
/// subtracts the damage from the other fighter's life itself (no floor at 0, no rounding). Each roll takes one
/// value from the game's random stream (CoreServices' gameRandom) unless a stream is given.
class VSAttackRolls {
public:
    /// The outcome of a damage roll: the life points to take off and whether the blow was critical.
    struct Blow {
        float damage = 0;
        bool isCriticHit = false;
    };

    /// Whether the blow of the hero (true) or of the enemy misses: a value drawn from [0, 1] is at most
    /// MISS_CHANCE_HERO or MISS_CHANCE_ENEMY.
    static bool CheckIsAttackMissted(bool isHero);
    static bool CheckIsAttackMissted(bool isHero, Random& random);

    /// The damage of a blow that landed. Critical when a value drawn from [0, 1] is at most the attacker's critical
    /// chance; then the blow is (1 + its critical power) times as strong. With e = ATTACK_EFFECTIVNESS_HERO the
    /// hero's blow is m x ATTACK_POWER_HERO x e - DEF_ENEMY and the enemy's m x ATTACK_POWER_ENEMY x (2 - e) -
    /// DEF_HERO, so a good round makes the hero's blow strong and the counter weak.
    static Blow CalculateDamage(bool isHeroAttacking);
    static Blow CalculateDamage(bool isHeroAttacking, Random& random);
};

}  // namespace zarn
