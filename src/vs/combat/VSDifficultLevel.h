#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Random;

/// The difficulty of one fight. It sits on the battle controller's object and, when that object wakes (before the
/// fight's first frame), reads the level (GameManagerScript::CurrentLevelNumber), the player's VS power ability
/// (HeroGameState::vsPowerLevel) and whether it is a boss fight (GameManagerScript::BOSS_VS), chooses the bucket
/// VS_DIFFICULT_LVL, writes the fight's numbers into VSModel and opens a new fight record (VSFight::BeginFight).
/// A resurrection reloads the scene and so draws the numbers afresh. A scene started on its own gets its game
/// manager from here when none exists yet. All arithmetic is in single precision.
class VSDifficultLevel final : public Component {
public:
    /// The bucket of a fight; its value is the row of every mini-game's tuning table.
    enum class gamesDifficultLevel { veryEasy = 0, easy = 1, normal = 2, hard = 3, veryHard = 4, impossible = 5 };
    static constexpr int bucketCount = 6;

    /// The bucket of the current fight; kept until the next fight computes a new one.
    static inline gamesDifficultLevel VS_DIFFICULT_LVL = gamesDifficultLevel::veryEasy;

    /// The row of the mini-games' tuning tables for the current fight, 0 to bucketCount - 1.
    static int GamesTableRow() { return static_cast<int>(VS_DIFFICULT_LVL); }
    /// Whether a lost fight first offers the hint to raise the VS power ability: at veryHard and impossible.
    static bool IsLowVSPowerHintOffered();

    /// a = (level - 5) / 40 - 0.125 x vsPower, in single precision: each ability level takes five levels off.
    static float DifficultyScore(int level, int vsPower);
    /// The bucket of a score a (see DifficultyScore).
    static gamesDifficultLevel BucketOf(float a);
    static gamesDifficultLevel BucketOf(int level, int vsPower) { return BucketOf(DifficultyScore(level, vsPower)); }

    /// Computes the fight for `level`, `vsPower` and `isBoss` with draws from `random`: fills the fields below,
    /// sets VS_DIFFICULT_LVL, writes VSModel and opens a new fight record. Waking does this with the game's values
    /// and its random stream.
    void Compute(int level, int vsPower, bool isBoss, Random& random);

    static void describe(Schema<VSDifficultLevel>&) {}

    // The values of the last computation (life points; chances 0..1).
    int currentLevel = 0;    ///< L
    int currentVSPower = 0;  ///< p
    float difficult = 0;     ///< d = L / 45
    float heroAttack = 0;
    float heroLife = 0;
    float heroDefence = 0;
    float heroCriticAtkPow = 0;
    float heroCriticAtkChance = 0;
    float heroMissAtkChance = 0;
    float enemyAttack = 0;
    float enemyLife = 0;
    float enemyDefence = 0;
    float enemyCriticAtkPow = 0;
    float enemyCriticAtkChance = 0;
    float enemyMissAtkChance = 0;

private:
    void onCreate() override;
};

}  // namespace zarn
