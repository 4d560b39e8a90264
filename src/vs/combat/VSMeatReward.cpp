#include "vs/combat/VSMeatReward.h"

#include <cmath>

#include "platform/system/Random.h"

namespace zarn {

int VSMeatReward::RewardBase(int level) {
    // Kept in single precision and in this order: level 47 gives 22.999998 here, so q is 22, not 23.
    const float scaled = static_cast<float>(level - 5) / 40.0f * 100.0f + 10.0f;
    const int q = static_cast<int>(std::floor(scaled / 5.0f));
    const int base = 5 * q;
    return base <= 10 ? 10 : base;
}

int VSMeatReward::RewardStep(int level) {
    if (level < 10) return 1;
    if (level < 28) return 5;
    return 10;
}

int VSMeatReward::Reward(int level, int finalBossFightCounter, Random& random) {
    if (level == finalBossLevel && finalBossFightCounter == finalBossFightsForBonus) return finalBossBonus;
    return RewardBase(level) + RewardStep(level) * random.range(0, 5);
}

}  // namespace zarn
