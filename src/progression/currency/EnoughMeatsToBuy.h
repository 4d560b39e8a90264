#pragma once

#include <array>

namespace zarn {

class HeroGameState;

/// Whether the meat in the hero's wallet pays for an ability's next level in the cave, by the abilities' levels as
/// they stood when it was made: the main menu makes one as it starts and marks its cave buttons by checkForAll().
class EnoughMeatsToBuy {
public:
    static constexpr int abilityCount = 5;

    explicit EnoughMeatsToBuy(const HeroGameState& hero);

    /// An upgrade of one of the four abilities after the Meat Magnet is affordable (the magnet does not count).
    bool checkForAll() const;
    /// The next level of ability `kind` (its catalogue index) is affordable.
    bool check(int kind) const;
    /// For each ability after the Meat Magnet, whether the price of the level it already has is affordable.
    std::array<bool, abilityCount> checkForCave() const;

    /// magnetLevel, scoreBoosterLevel, vsPowerLevel, fearlessKillerLevel, unbeatableSprinterLevel.
    std::array<int, abilityCount> abilitiesListLevel{};

private:
    bool affordable(int level) const;

    const HeroGameState* hero_;  ///< whose meat wallet pays
};

}  // namespace zarn
