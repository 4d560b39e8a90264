/*
 * Tells whether the collected meat covers the price of an ability's level. The levels are copied
 * at construction while the meat is read through the kept pointer at each question, so the hero
 * must outlive this object, and a level raised later is seen only by a new one.
 */
#include "progression/currency/EnoughMeatsToBuy.h"

#include "core/state/HeroGameState.h"
#include "progression/currency/CaveAbilities.h"

namespace zarn {

// The levels must stand in the order of abilitiesListName, since kind is an index into that order.
EnoughMeatsToBuy::EnoughMeatsToBuy(const HeroGameState& hero)
    : abilitiesListLevel{hero.magnetLevel, hero.scoreBoosterLevel, hero.vsPowerLevel, hero.fearlessKillerLevel,
                         hero.unbeatableSprinterLevel},
      hero_(&hero) {}

bool EnoughMeatsToBuy::affordable(int level) const {
    const auto& prices = CaveAbilities::abilitiesListLevelCost;
    if (level < 0 || level >= static_cast<int>(prices.size())) return false;
    const int price = prices[static_cast<size_t>(level)];
    // Price 0 marks the top level and would otherwise pass for any amount of meat. At level 2 the
    // price is 1900, so 1900 meat is enough and 1899 is not.
    return price != 0 && price <= hero_->CurrentMeatsCollected();
}

bool EnoughMeatsToBuy::checkForAll() const {
    const int count = static_cast<int>(CaveAbilities::abilitiesListName.size());
    for (int kind = 1; kind < count; ++kind)
        if (check(kind)) return true;
    return false;
}

bool EnoughMeatsToBuy::check(int kind) const {
    if (kind < 0 || kind >= abilityCount) return false;
    return affordable(abilitiesListLevel[static_cast<size_t>(kind)]);
}

std::array<bool, EnoughMeatsToBuy::abilityCount> EnoughMeatsToBuy::checkForCave() const {
    std::array<bool, abilityCount> result{};
    for (int kind = 1; kind < abilityCount; ++kind) {
        const int level = abilitiesListLevel[static_cast<size_t>(kind)];
        result[static_cast<size_t>(kind)] = level > 0 && affordable(level - 1);
    }
    return result;
}

}  // namespace zarn
