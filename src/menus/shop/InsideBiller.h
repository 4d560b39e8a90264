#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace zarn {

/// A paid item handed to the shop: its catalogue id.
class InsideBillerItem {
public:
    explicit InsideBillerItem(std::string id) : id(std::move(id)) {}
    const std::string& Id() const { return id; }

private:
    std::string id;
};

/// The in-game biller: the catalogue's ids, in the order the shop's lists show them, and the hand-over of an item
/// whose diamonds a row has taken. The shop's controller listens on `OnPurchased` and grants it.
class InsideBiller {
public:
    InsideBiller() = delete;

    static constexpr std::array<std::string_view, 5> PacksIds{
        "inside_biller.pack.mediumpack", "inside_biller.pack.megapack", "inside_biller.item.powerspack",
        "inside_biller.item.megapowerspack", "inside_biller.powerups.power_multipack"};
    static constexpr std::array<std::string_view, 9> ItemsIds{
        "inside_biller.double_jump", "inside_biller.tough_skin",        "inside_biller.slow_motion",
        "inside_biller.vspower",     "inside_biller.indestructibility", "inside_biller.extralife",
        "inside_biller.skiplevel",   "inside_biller.surprisepack",      "inside_biller.additional_lives"};
    static constexpr std::array<std::string_view, 6> MeatsForDiamondsIDs{
        "inside_biller.meat1000",  "inside_biller.meat3000",  "inside_biller.meat12000",
        "inside_biller.meat25000", "inside_biller.meat55000", "inside_biller.meat200000"};
    /// The items that can be bought only once (the name is the biller's, not a description).
    static constexpr std::array<std::string_view, 4> ConsumableItemsIds{
        "inside_biller.double_jump", "inside_biller.tough_skin", "inside_biller.slow_motion",
        "inside_biller.powerups.power_multipack"};

    /// The shop's grant; empty until a shop has started, and kept after it has ended.
    static inline std::function<void(const InsideBillerItem&)> OnPurchased;

    /// Hands the paid item to `OnPurchased`; without a listener nothing happens.
    static void Buy(const std::string& payID) {
        if (OnPurchased) OnPurchased(InsideBillerItem(payID));
    }
    static bool IsConsumable(std::string_view id) {
        return std::find(ConsumableItemsIds.begin(), ConsumableItemsIds.end(), id) != ConsumableItemsIds.end();
    }
};

}  // namespace zarn
