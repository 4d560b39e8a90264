/*
 * Builds the weighted prize table and draws one award from it. build() sorts the awards by weight,
 * accumulate() turns the weights into running sums, and pick() takes the first sum above a random
 * number. draw() joins these steps and alters the table it is given, so each draw needs a freshly
 * built one.
 */
#include "progression/lottery/AwardTable.h"

#include <algorithm>
#include <array>

#include "platform/system/Random.h"

namespace zarn {
namespace {

// Paired by index with the weights below, so both lists must change together. Those weights sum to
// 117 and the other normal awards to 44, so 5 meat has 22 chances in 161.
constexpr std::array<int, 14> meatAmounts{5, 50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000};
/// Small meat is common, a fistful of meat rare; power-ups and tickets between.
constexpr std::array<int, 14> meatWeights{22, 18, 18, 18, 18, 15, 1, 1, 1, 1, 1, 1, 1, 1};

}  // namespace

std::vector<Award> AwardTable::build(bool test) {
    std::vector<Award> awards;
    for (std::size_t i = 0; i < meatAmounts.size(); ++i)
        awards.emplace_back(AwardKind::Meat, meatAmounts[i], test ? 4 : meatWeights[i]);
    if (test) {
        for (const auto& [kind, number] :
             {std::pair{AwardKind::VS_Power, 1}, std::pair{AwardKind::Extra_Life, 1},
              std::pair{AwardKind::Indestructibility, 1}, std::pair{AwardKind::VS_Power, 2},
              std::pair{AwardKind::Indestructibility, 2}})
            awards.emplace_back(kind, number, 4);
    } else {
        awards.emplace_back(AwardKind::VS_Power, 1, 8);
        awards.emplace_back(AwardKind::Extra_Life, 1, 8);
        awards.emplace_back(AwardKind::Indestructibility, 1, 8);
        awards.emplace_back(AwardKind::Lots, 2, 8);
        awards.emplace_back(AwardKind::VS_Power, 2, 4);
        awards.emplace_back(AwardKind::Indestructibility, 2, 4);
        awards.emplace_back(AwardKind::Lots, 4, 4);
    }
    // Nothing is summed yet, so this orders by plain weight; equal weights keep the order in which
    // they were added.
    std::stable_sort(awards.begin(), awards.end(), AwardsComparer());
    return awards;
}

int AwardTable::total(const std::vector<Award>& awards) {
    int sum = 0;
    // Uses the original weights, which accumulate() leaves alone, so the total equals the last
    // running sum.
    for (const Award& award : awards) sum += award.getProb();
    return sum;
}

void AwardTable::accumulate(std::vector<Award>& awards) {
    // Must go front to back, since each award adds a sum already finished: weights 1, 1, 4 become
    // 1, 2, 6.
    for (std::size_t i = 1; i < awards.size(); ++i) awards[i].setProbaility(awards[i - 1].getProbability());
}

Award AwardTable::pick(const std::vector<Award>& awards, float r) {
    for (const Award& award : awards)
        if (static_cast<float>(award.getProbability()) > r) return award;
    // Reached with an empty table, or when r is not below the last sum: one meat.
    return Award(AwardKind::Meat, 1, 1);
}

Award AwardTable::draw(std::vector<Award>& awards, Random& random) {
    accumulate(awards);
    return pick(awards, random.range(0.0f, static_cast<float>(total(awards))));
}

}  // namespace zarn
