#pragma once

namespace zarn {

class Random;

/// The meat a won fight pays, by level number L (1-based), counted in single precision in this order:
/// base = 5 x floor(((L - 5) / 40 x 100 + 10) / 5), at least 10, plus k x r with r drawn from 0 to 4 and k = 1 below
/// level 10, 5 below level 28 and 10 from there on (level 1 pays 10 to 14, level 63 155 to 195). The final boss's
/// level pays finalBossBonus instead once its fight counter stands at finalBossFightsForBonus; nothing in the game
/// raises that counter today (it is only ever set to 0), so the bonus does not come up in play.
class VSMeatReward {
public:
    static constexpr int finalBossLevel = 45;
    static constexpr int finalBossFightsForBonus = 3;
    static constexpr int finalBossBonus = 500;

    /// The part that does not depend on the draw.
    static int RewardBase(int level);
    /// k, the meat each step of the draw adds.
    static int RewardStep(int level);
    /// The reward of a win at `level` with the final-boss counter at `finalBossFightCounter`, drawing r from
    /// `random` (no draw for the bonus).
    static int Reward(int level, int finalBossFightCounter, Random& random);
};

}  // namespace zarn
