#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/system/Random.h"
#include "progression/lottery/AwardTable.h"

namespace zarn {
namespace {

using Prize = std::pair<AwardKind, int>;

std::vector<Award> summed(bool test) {
    std::vector<Award> awards = AwardTable::build(test);
    AwardTable::accumulate(awards);
    return awards;
}

TEST(AwardTableTest, TheTablesHoldTheirPrizesLightestFirst) {
    const std::vector<Award> normal = AwardTable::build(false);
    ASSERT_EQ(normal.size(), 21u);
    EXPECT_EQ(AwardTable::total(normal), 161);
    for (std::size_t i = 1; i < normal.size(); ++i) EXPECT_LE(normal[i - 1].getProb(), normal[i].getProb());
    EXPECT_EQ(normal.front().getProb(), 1);
    EXPECT_EQ(normal.back().getProb(), 22);

    const std::vector<Award> test = AwardTable::build(true);
    ASSERT_EQ(test.size(), 19u);
    EXPECT_EQ(AwardTable::total(test), 76);
    for (const Award& award : test) {
        EXPECT_EQ(award.getProb(), 4);
        EXPECT_NE(award.getKind(), AwardKind::Lots);
    }
}

TEST(AwardTableTest, TheDrawnValueFindsTheFirstRunningSumAboveIt) {
    const std::vector<Award> awards = summed(false);
    EXPECT_EQ(awards.back().getProbability(), 161);

    // 0 falls to one of the eight rare meat prizes that sort first; a whole value belongs to the prize after the
    // one whose sum it equals.
    const Award none = AwardTable::pick(awards, 0.0f);
    EXPECT_EQ(none.getKind(), AwardKind::Meat);
    EXPECT_GE(none.getNumber(), 400);
    EXPECT_EQ(AwardTable::pick(awards, 1.0f).getProbability(), 2);
    EXPECT_EQ(AwardTable::pick(awards, 0.999f).getProbability(), 1);

    const Award last = AwardTable::pick(awards, 160.5f);
    EXPECT_EQ(last.getKind(), AwardKind::Meat);
    EXPECT_EQ(last.getNumber(), 5);

    // The very top of the range is no prize's: a single piece of meat.
    const Award top = AwardTable::pick(awards, 161.0f);
    EXPECT_EQ(top.getKind(), AwardKind::Meat);
    EXPECT_EQ(top.getNumber(), 1);
}

// Each draw is a visit's: a fresh table, summed and drawn from once, by the game's seeded stream. Over 161,000
// visits each prize should come about a thousand times per unit of its weight. A chi-square above 45.3 (20
// degrees of freedom, a chance of 1 in 1000 for a fair draw) means the weights are not what the draw follows;
// losing one unit of weight anywhere (a range that stops short of the total, a sum that skips a prize) adds
// about 45 to it on its own, and a prize drawn at twice its weight thousands.
TEST(AwardTableTest, DrawsFollowTheWeights) {
    Random random(20240310);
    constexpr int visits = 161000;
    std::map<Prize, int> drawn;
    std::map<Prize, int> weight;
    for (const Award& award : AwardTable::build(false)) weight[{award.getKind(), award.getNumber()}] = award.getProb();
    ASSERT_EQ(weight.size(), 21u) << "each prize is told apart by its kind and number";

    for (int i = 0; i < visits; ++i) {
        std::vector<Award> awards = AwardTable::build(false);
        const Award won = AwardTable::draw(awards, random);
        ++drawn[{won.getKind(), won.getNumber()}];
    }

    double chiSquare = 0;
    for (const auto& [prize, w] : weight) {
        const double expected = visits * w / 161.0;
        const double seen = drawn[prize];
        chiSquare += (seen - expected) * (seen - expected) / expected;
    }
    EXPECT_LT(chiSquare, 45.3);
    int others = 0;
    for (const auto& [prize, n] : drawn)
        if (!weight.contains(prize)) others += n;
    EXPECT_LE(others, 1) << "only the very top of the range pays a single piece of meat";
}

}  // namespace
}  // namespace zarn
