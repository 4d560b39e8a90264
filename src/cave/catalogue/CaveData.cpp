/*
 * Builds two lists of shop items from CaveManager's tables, each once, on its first call, and
 * returns the same list by reference from then on.
 */
#include "cave/catalogue/CaveData.h"

#include "cave/catalogue/CaveManager.h"

namespace zarn {

const std::vector<ShopItem>& CaveData::AbilitesList() {
    static const std::vector<ShopItem> list = [] {
        std::vector<ShopItem> items;
        // The id and the name at one index make one item, so both tables must keep the same order.
        for (size_t i = 0; i < CaveManager::abilityCount; ++i)
            items.emplace_back(CaveManager::abilitiesShopIds[i], CaveManager::abilitiesListName[i], "item.description");
        return items;
    }();
    return list;
}

const std::vector<ShopItem>& CaveData::PowerupsList() {
    static const std::vector<ShopItem> list = [] {
        std::vector<ShopItem> items;
        for (size_t i = 0; i < CaveManager::powerupCount; ++i)
            items.emplace_back(CaveManager::powerupsShopIds[i], CaveManager::powerupsListName[i], "test description");
        return items;
    }();
    return list;
}

}  // namespace zarn
