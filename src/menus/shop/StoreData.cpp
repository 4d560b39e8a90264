/*
 * Holds the catalogue tables and turns an id into a filled row, an ownership answer or a change to
 * the hero record. The shown amounts and the granted amounts are kept apart: the items and packs
 * tables feed the rows, while grantFor has its own numbers, so a change to one needs the same
 * change in the other. GetItemDetails and GetPackDetalis fill rows when a list is built; Done runs
 * after payment, applies the grant and saves. IsOwned is the common test for whether a purchase
 * would still give something.
 */
#include "menus/shop/StoreData.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <functional>

#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"
#include "menus/shop/BuyItem.h"
#include "menus/shop/PackStoreRow.h"
#include "menus/shop/SingleStoreRow.h"

namespace zarn {

namespace {

using PowerUpState = HeroGameState::PowerUpState;

struct ItemDetails {
    std::string_view id;
    const char* title;
    const char* description;  ///< null: none
    int count;
    BUY_ITEM icon;
    int price;
};

// The store tab's items, then the meat tab's. The level skip is kept so that its row reads right wherever a list
// might show it, though the store leaves it out.
constexpr std::array<ItemDetails, 15> items{{
    {"inside_biller.double_jump", "Double Jump", "Zarn can jump twice as high.", 0, BUY_ITEM::DOUBLE_JUMP, 75},
    {"inside_biller.tough_skin", "Tough Skin", "Zarn can withstand additional damage.", 0, BUY_ITEM::TOUGH_SKIN, 70},
    {"inside_biller.slow_motion", "Slow Motion", "Zarn can slow down time.", 0, BUY_ITEM::SLOW_MOTION, 50},
    {"inside_biller.vspower", "Super Power", "Zarn has a super power during a VS fight.", 4, BUY_ITEM::POWER, 10},
    {"inside_biller.indestructibility", "Indestructibility", "Zarn is indestructible for 8 seconds.", 4,
     BUY_ITEM::IMMORTALITY, 10},
    {"inside_biller.extralife", "Extra Life", "Zarn can\u2018t lose his life during the game.", 2, BUY_ITEM::LIFE, 10},
    {"inside_biller.skiplevel", "Skip a current level", "If the level is too difficult you can skip it.", 1,
     BUY_ITEM::LEVEL, 10},
    {"inside_biller.surprisepack", "Surprise Pack", "Try your luck. You never know what you will find in this pack.", 4,
     BUY_ITEM::MACHINE, 7},
    {"inside_biller.additional_lives", "Additional Lives", "Additional lives during a gamplay. They are yours forever.",
     1, BUY_ITEM::ADDITIONALLIFE, 80},
    {"inside_biller.meat1000", "1000 pieces of meat", nullptr, 1000, BUY_ITEM::MEAT, 5},
    {"inside_biller.meat3000", "3000 pieces of meat", nullptr, 3000, BUY_ITEM::MEAT, 10},
    {"inside_biller.meat12000", "12000 pieces of meat", nullptr, 12000, BUY_ITEM::MEAT, 20},
    {"inside_biller.meat25000", "25000 pieces of meat", nullptr, 25000, BUY_ITEM::MEAT, 30},
    {"inside_biller.meat55000", "55000 pieces of meat", nullptr, 55000, BUY_ITEM::MEAT, 40},
    {"inside_biller.meat200000", "200000 pieces of meat", nullptr, 200000, BUY_ITEM::MEAT, 50},
}};

// Contents of a pack as its row shows them. For the Medium Pack that is 8000 meat, 12 immortality,
// 12 vsPower and 4 extraLife at 45 diamonds, and the grant for the same id adds the same four
// amounts.
struct PackDetails {
    std::string_view id;
    const char* title;
    int price;
    int meat, immortality, vsPower, extraLife;
};

constexpr std::array<PackDetails, 4> packs{{
    {"inside_biller.pack.mediumpack", "Medium Pack", 45, 8000, 12, 12, 4},
    {"inside_biller.pack.megapack", "Mega Pack", 80, 40000, 17, 17, 8},
    {"inside_biller.item.powerspack", "Power Pack", 25, 0, 6, 6, 2},
    {"inside_biller.item.megapowerspack", "Mega Power Pack", 45, 0, 15, 15, 5},
}};
// The multipack is not in packs, since its contents are three power-ups rather than amounts;
// GetPackDetalis handles it on its own.
constexpr int multipackPrice = 110;

// Linear search over any table whose rows have an id. The pointer leads into the table itself, so
// the table must outlive it; an unknown id gives null.
template <class Table>
auto findIn(const Table& table, std::string_view id) -> const typename Table::value_type* {
    auto it = std::find_if(table.begin(), table.end(), [id](const auto& row) { return row.id == id; });
    return it == table.end() ? nullptr : &*it;
}

bool unlimited(PowerUpState state) { return state == PowerUpState::unlimited; }

// One power-up short of unlimited is enough to keep the multipack on sale.
bool allPowerUpsUnlimited(const HeroGameState& hero) {
    return unlimited(hero.doubleJumpState) && unlimited(hero.toughSkinState) && unlimited(hero.timeSlowState);
}

/// What one paid id does to the hero record; ids without a grant are absent.
const std::function<void(HeroGameState&)>* grantFor(std::string_view id) {
    using Grant = std::function<void(HeroGameState&)>;
    // Built once, on the first call, and kept, so the pointers handed out stay valid. The size
    // must equal the number of entries: a spare slot would hold an empty id with an empty
    // function, and calling that throws.
    static const std::array<std::pair<std::string_view, Grant>, 19> grants{{
        {"inside_biller.pack.mediumpack",
         [](HeroGameState& h) {
             h.AddSlotMeats(8000);
             h.AddSlotIndestructibility(12);
             h.AddSlotSuperAttack(12);
             h.AddSlotExtraLife(4);
         }},
        {"inside_biller.pack.megapack",
         [](HeroGameState& h) {
             h.AddSlotMeats(40000);
             h.AddSlotIndestructibility(17);
             h.AddSlotSuperAttack(17);
             h.AddSlotExtraLife(8);
         }},
        {"inside_biller.item.powerspack",
         [](HeroGameState& h) {
             h.AddSlotIndestructibility(6);
             h.AddSlotSuperAttack(6);
             h.AddSlotExtraLife(2);
         }},
        {"inside_biller.item.megapowerspack",
         [](HeroGameState& h) {
             h.AddSlotIndestructibility(15);
             h.AddSlotSuperAttack(15);
             h.AddSlotExtraLife(5);
         }},
        {"inside_biller.powerups.power_multipack",
         [](HeroGameState& h) {
             h.enableToughSkin();
             h.enableDoubleJump();
             h.enableTimeSlow();
         }},
        {"inside_biller.double_jump", [](HeroGameState& h) { h.enableDoubleJump(); }},
        {"inside_biller.tough_skin", [](HeroGameState& h) { h.enableToughSkin(); }},
        {"inside_biller.slow_motion", [](HeroGameState& h) { h.enableTimeSlow(); }},
        {"inside_biller.vspower", [](HeroGameState& h) { h.AddSlotSuperAttack(4); }},
        {"inside_biller.indestructibility", [](HeroGameState& h) { h.AddSlotIndestructibility(4); }},
        {"inside_biller.extralife", [](HeroGameState& h) { h.AddSlotExtraLife(2); }},
        {"inside_biller.surprisepack", [](HeroGameState& h) { h.AddLots(4); }},
        {"inside_biller.additional_lives",
         [](HeroGameState& h) {
             if (!h.addInitialLifePoint(StoreData::additionalLivesStep))
                 spdlog::warn("Additional lives: already at {} life points", h.initialLifePoints);
         }},
        {"inside_biller.meat1000", [](HeroGameState& h) { h.AddSlotMeats(1000); }},
        {"inside_biller.meat3000", [](HeroGameState& h) { h.AddSlotMeats(3000); }},
        {"inside_biller.meat12000", [](HeroGameState& h) { h.AddSlotMeats(12000); }},
        {"inside_biller.meat25000", [](HeroGameState& h) { h.AddSlotMeats(25000); }},
        {"inside_biller.meat55000", [](HeroGameState& h) { h.AddSlotMeats(55000); }},
        {"inside_biller.meat200000", [](HeroGameState& h) { h.AddSlotMeats(200000); }},
    }};
    // Bound by reference, because the address returned must be that of the table's entry and not
    // of a loop copy.
    for (const auto& [key, grant] : grants)
        if (key == id) return &grant;
    // The level skip, for one, ends here: it has a row in items but no grant.
    return nullptr;
}

HeroGameState* hero() {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? &manager->heroGameState : nullptr;
}

}  // namespace

// The power-ups must be unlimited to count as owned; in any other state they can still be bought.
// Ids not named here, such as the meat and the other packs, can be bought again and again and give
// false.
bool StoreData::IsOwned(const HeroGameState& hero, std::string_view id) {
    if (id == "inside_biller.double_jump") return unlimited(hero.doubleJumpState);
    if (id == "inside_biller.tough_skin") return unlimited(hero.toughSkinState);
    if (id == "inside_biller.slow_motion") return unlimited(hero.timeSlowState);
    if (id == multipackId) return allPowerUpsUnlimited(hero);
    // Tests whether a full step still fits. Two points below the maximum the sum equals it, so the
    // row stays on sale; one point below, the sum passes it by one and the row counts as owned.
    if (id == additionalLivesId) return hero.initialLifePoints + additionalLivesStep > Constants::maxLifePoints;
    return false;
}

void StoreData::GetItemDetails(SingleStoreRow& row, const std::string& id) {
    // Set even for an unknown id, because purchases and ownership checks go by the row's payID.
    row.payID = id;
    const ItemDetails* item = findIn(items, id);
    if (!item) {
        row.setItemCount(0);
        row.setItemType(BUY_ITEM::MEAT);
        row.setItemPriceDiamonds("0");
        return;
    }
    // Bought first, so that the price below leaves an owned row without its diamond button.
    if (const HeroGameState* h = hero(); h && IsOwned(*h, id)) row.setItemBought(true);
    row.setItemTitle(item->title);
    // The meat entries carry null here and leave the row's description untouched.
    if (item->description) row.setItemDescription(item->description);
    row.setItemCount(item->count);
    row.setItemType(item->icon);
    row.setItemPriceDiamonds(std::to_string(item->price));
}

void StoreData::GetPackDetalis(PackStoreRow& row, const std::string& id) {
    row.payID = id;
    if (id == multipackId) {
        row.setItemPriceDiamonds(std::to_string(multipackPrice));
        row.setItemTitle("Power Multipack");
        const HeroGameState* h = hero();
        // With no game manager there is no record to ask, and the multipack shows as not bought.
        row.setItemBought(h && IsOwned(*h, id));
        row.setToughSkin(1);
        row.setSlowMotion(1);
        row.setDoubleJump(1);
        return;
    }
    const PackDetails* pack = findIn(packs, id);
    if (!pack) return;
    row.setItemPriceDiamonds(std::to_string(pack->price));
    row.setItemTitle(pack->title);
    // The two power packs contain no meat: the Power Pack skips this call and shows 6, 6 and 2.
    if (pack->meat > 0) row.setMeat(pack->meat);
    row.setImmortality(pack->immortality);
    row.setVSPower(pack->vsPower);
    row.setExtraLife(pack->extraLife);
}

void StoreData::Done(const std::string& itemId) {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    // An id without a grant changes nothing, yet the record is still saved; payDiamonds does not
    // save it itself.
    if (const auto* grant = grantFor(itemId)) (*grant)(manager->heroGameState);
    manager->SaveHero();
}

}  // namespace zarn
