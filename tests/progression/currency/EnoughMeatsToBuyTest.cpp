/*
 * Checks which ability upgrades the hero's meat can pay for, using plain hero objects with no
 * scene or manager. heroWith sets the levels and the wallet, and the checks compare that wallet
 * with the price at an ability's level.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/state/HeroGameState.h"
#include "progression/currency/EnoughMeatsToBuy.h"

namespace zarn::test {
namespace {

/// A hero with these ability levels (magnet first) and this much meat.
HeroGameState heroWith(std::array<int, 5> levels, int meat) {
    HeroGameState hero;
    hero.magnetLevel = levels[0];
    hero.scoreBoosterLevel = levels[1];
    hero.vsPowerLevel = levels[2];
    hero.fearlessKillerLevel = levels[3];
    hero.unbeatableSprinterLevel = levels[4];
    hero.setCurrentMeatsCollected(meat);
    return hero;
}

TEST(EnoughMeatsToBuy, AnUpgradeAfterTheMagnetThatTheWalletPaysMarksTheCave) {
    const struct {
        std::array<int, 5> levels;
        int meat;
        bool marked;
        const char* why;
    } cases[] = {
        {{0, 0, 0, 0, 0}, 299, false, "300 is the first price"},
        {{0, 0, 0, 0, 0}, 300, true, "exactly enough"},
        {{0, 1, 1, 1, 1}, 799, false, "level 1 costs 800"},
        {{0, 8, 8, 8, 7}, 70000, true, "the last upgrade"},
        {{0, 8, 8, 8, 8}, 1000000, false, "everything at its top level"},
        {{0, 3, 3, 3, 3}, 1900, false, "only the magnet's upgrade is affordable"},
    };
    // In the rows with 799, 1900 and 1000000 meat the magnet's 300 could be paid, so false there
    // shows that the magnet is left out.
    for (const auto& c : cases) {
        const HeroGameState hero = heroWith(c.levels, c.meat);
        EXPECT_EQ(EnoughMeatsToBuy(hero).checkForAll(), c.marked) << c.why;
    }
}

TEST(EnoughMeatsToBuy, EachAbilityAndTheCaveList) {
    HeroGameState hero = heroWith({0, 2, 0, 8, 5}, 2000);
    const EnoughMeatsToBuy check(hero);
    EXPECT_TRUE(check.check(0));   // 300
    EXPECT_TRUE(check.check(1));   // 1900
    EXPECT_FALSE(check.check(3));  // at the top
    EXPECT_FALSE(check.check(4));  // 20000
    // No ability has the index 7, so there is nothing to buy.
    EXPECT_FALSE(check.check(7));
    // By the price of the level each already has: 800, none for level 0, 70000, 12000.
    EXPECT_EQ(check.checkForCave(), (std::array<bool, 5>{false, true, false, false, false}));
    // 20000 is just enough for ability 4 at level 5. The check reads this same hero's wallet, so
    // the hero must outlive it.
    hero.setCurrentMeatsCollected(20000);
    EXPECT_TRUE(check.check(4)) << "the wallet is read when asked; the levels when made";
}

}  // namespace
}  // namespace zarn::test
