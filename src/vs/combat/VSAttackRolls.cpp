/*
 * Rolls misses and damage from the fighters' numbers in VSModel, which it reads but does not
 * change, so they must be set before the first blow. The overloads without a stream fetch the
 * game's own and pass it to those that hold the logic.
 */
#include "vs/combat/VSAttackRolls.h"

#include "core/CoreServices.h"
#include "platform/system/SystemServices.h"
#include "vs/combat/VSModel.h"

namespace zarn {

namespace {

Random& gameRandom() { return CoreServices::current().system.gameRandom; }

}  // namespace

bool VSAttackRolls::CheckIsAttackMissted(bool isHero) { return CheckIsAttackMissted(isHero, gameRandom()); }

bool VSAttackRolls::CheckIsAttackMissted(bool isHero, Random& random) {
    const float v = random.value();
    return v <= (isHero ? VSModel::MISS_CHANCE_HERO : VSModel::MISS_CHANCE_ENEMY);
}

VSAttackRolls::Blow VSAttackRolls::CalculateDamage(bool isHeroAttacking) {
    return CalculateDamage(isHeroAttacking, gameRandom());
}

VSAttackRolls::Blow VSAttackRolls::CalculateDamage(bool isHeroAttacking, Random& random) {
    Blow blow;
    const float v = random.value();
    const float chance = isHeroAttacking ? VSModel::CRITIC_CHANCE_HERO : VSModel::CRITIC_CHANCE_ENEMY;
    float m = 1;
    if (v <= chance) {
        m = 1.0f + (isHeroAttacking ? VSModel::CRITIC_POW_HERO : VSModel::CRITIC_POW_ENEMY);
        blow.isCriticHit = true;
    }
    const float e = VSModel::ATTACK_EFFECTIVNESS_HERO;
    // With attack 10, defence 0 and e = 1.5, a critical hero blow at power 0.2 does 1.2 x 10 x 1.5
    // = 18, and a plain enemy blow 10 x 0.5 = 5.
    blow.damage = isHeroAttacking ? m * VSModel::ATTACK_POWER_HERO * e - VSModel::DEF_ENEMY
                                  : m * VSModel::ATTACK_POWER_ENEMY * (2.0f - e) - VSModel::DEF_HERO;
    return blow;
}

}  // namespace zarn
