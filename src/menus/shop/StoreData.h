#pragma once

#include <string>
#include <string_view>

namespace zarn {

class HeroGameState;
class PackStoreRow;
class SingleStoreRow;

/// The shop's catalogue: what each row shows and costs, and what each paid id grants. Prices are diamonds.
class StoreData {
public:
    StoreData() = delete;

    static constexpr std::string_view skipLevelId = "inside_biller.skiplevel";
    static constexpr std::string_view multipackId = "inside_biller.powerups.power_multipack";
    static constexpr std::string_view additionalLivesId = "inside_biller.additional_lives";
    /// Initial life points one purchase of additional lives adds.
    static constexpr int additionalLivesStep = 2;

    /// Fills a single row from the item table: its id, then (for a one-time power-up already owned) the bought
    /// mark, title, description, count, icon and last the price. An id outside the table gets the defaults,
    /// whose price of 0 leaves no diamond button.
    static void GetItemDetails(SingleStoreRow& row, const std::string& id);
    /// Fills a pack row: its id, price, title and contents in the table's order. Unknown ids change nothing more.
    static void GetPackDetalis(PackStoreRow& row, const std::string& id);
    /// Grants a paid item to the player's hero record and saves it, whatever the id.
    static void Done(const std::string& itemId);

    /// Whether the store offers a row for the id. The level skip is listed but the game has no way to skip a
    /// level, so the store never sells it.
    static bool IsOffered(std::string_view id) { return id != skipLevelId; }
    /// Whether buying the id now would grant nothing: a one-time power-up already unlimited, the multipack once
    /// all three of its power-ups are, additional lives once another step would pass the most life points. Such a
    /// row shows as bought and takes no diamonds.
    static bool IsOwned(const HeroGameState& hero, std::string_view id);
};

}  // namespace zarn
