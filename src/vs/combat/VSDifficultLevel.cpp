#include "vs/combat/VSDifficultLevel.h"

#include "core/CoreServices.h"
#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "platform/system/SystemServices.h"
#include "vs/combat/VSFight.h"
#include "vs/combat/VSModel.h"

namespace zarn {

namespace {

// The base values of both fighters; the bucket then adjusts the hero's life and the enemy's attack.
constexpr float baseAttack = 10;
constexpr float baseDefence = 4;
constexpr float heroCriticPower = 0.2f;
constexpr float enemyCriticPower = 0.05f;
constexpr float baseCriticChance = 0.05f;
constexpr float baseMissChance = 0.05f;

}  // namespace

bool VSDifficultLevel::IsLowVSPowerHintOffered() {
    return VS_DIFFICULT_LVL == gamesDifficultLevel::veryHard || VS_DIFFICULT_LVL == gamesDifficultLevel::impossible;
}

float VSDifficultLevel::DifficultyScore(int level, int vsPower) {
    const float byLevel = static_cast<float>(level - 5) / 40.0f;
    const float byAbility = static_cast<float>(vsPower) * -0.125f;
    return byLevel + byAbility;
}

VSDifficultLevel::gamesDifficultLevel VSDifficultLevel::BucketOf(float a) {
    if (a <= -0.375f) return gamesDifficultLevel::veryEasy;
    // Against -0.2 in double precision: the single-precision -0.2 lies just below it and so counts as easy.
    if (static_cast<double>(a) < -0.2) return gamesDifficultLevel::easy;
    if (a <= 0.125f) return gamesDifficultLevel::normal;
    // Against the single-precision 0.2, which level 13 reaches exactly and which is still hard.
    if (a <= 0.2f) return gamesDifficultLevel::hard;
    if (a < 0.375f) return gamesDifficultLevel::veryHard;
    return gamesDifficultLevel::impossible;
}

void VSDifficultLevel::Compute(int level, int vsPower, bool isBoss, Random& random) {
    currentLevel = level;
    currentVSPower = vsPower;
    VS_DIFFICULT_LVL = BucketOf(level, vsPower);

    heroAttack = baseAttack;
    heroDefence = baseDefence;
    heroCriticAtkPow = heroCriticPower;
    heroCriticAtkChance = baseCriticChance;
    heroMissAtkChance = baseMissChance;
    enemyAttack = baseAttack;
    enemyDefence = baseDefence;
    enemyCriticAtkPow = enemyCriticPower;
    enemyCriticAtkChance = baseCriticChance;
    enemyMissAtkChance = baseMissChance;

    difficult = static_cast<float>(level) / 45.0f;
    heroLife = difficult * 40.0f + 20.0f;
    enemyLife = heroLife;

    // The life cut is drawn before the attack. veryHard keeps the base values: it acts through the mini-games'
    // tables and the lose road only.
    switch (VS_DIFFICULT_LVL) {
        case gamesDifficultLevel::veryEasy: enemyAttack = baseAttack + random.range(-0.5f, 0.5f); break;
        case gamesDifficultLevel::easy: enemyAttack = baseAttack + random.range(-1.0f, 1.0f); break;
        case gamesDifficultLevel::normal: enemyAttack = baseAttack + random.range(0.0f, 2.0f); break;
        case gamesDifficultLevel::hard:
            heroLife -= random.range(difficult * 10.0f, difficult * 40.0f);
            enemyAttack = baseAttack + random.range(1.0f, 4.0f);
            break;
        case gamesDifficultLevel::veryHard: break;
        case gamesDifficultLevel::impossible:
            heroLife -= random.range(difficult * 20.0f, difficult * 40.0f);
            enemyAttack = baseAttack + random.range(4.0f, 8.0f);
            break;
    }

    if (isBoss) {
        heroLife *= 2.0f;
        enemyLife *= 2.0f;
    }

    // The defences are prepared but the fight runs without them.
    VSModel::ATTACK_POWER_HERO = heroAttack;
    VSModel::LIFE_HERO = heroLife;
    VSModel::DEF_HERO = 0;
    VSModel::CRITIC_POW_HERO = heroCriticAtkPow;
    VSModel::CRITIC_CHANCE_HERO = heroCriticAtkChance;
    VSModel::MISS_CHANCE_HERO = heroMissAtkChance;
    VSModel::ATTACK_POWER_ENEMY = enemyAttack;
    VSModel::LIFE_ENEMY = enemyLife;
    VSModel::DEF_ENEMY = 0;
    VSModel::CRITIC_POW_ENEMY = enemyCriticAtkPow;
    VSModel::CRITIC_CHANCE_ENEMY = enemyCriticAtkChance;
    VSModel::MISS_CHANCE_ENEMY = enemyMissAtkChance;

    VSFight::BeginFight();
}

void VSDifficultLevel::onCreate() {
    // A battle scene started on its own has no game manager yet, and the controller beside this component may
    // wake after it: make the manager here, so that the ability is the saved one.
    GUIController::ensureGameManager();
    const int vsPower = GameManagerScript::Instance()->heroGameState.vsPowerLevel;
    Compute(GameManagerScript::CurrentLevelNumber, vsPower, GameManagerScript::BOSS_VS != 0,
            CoreServices::current().system.gameRandom);
}

}  // namespace zarn
