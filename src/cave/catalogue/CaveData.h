#pragma once

#include <vector>

#include "menus/shop/ShopItem.h"

namespace zarn {

/// The cave's two catalogues as shop items, made on first use and kept for the run: the lists are built from
/// their ids and names.
class CaveData {
public:
    /// The five abilities, in catalogue order.
    static const std::vector<ShopItem>& AbilitesList();
    /// The multipack, then the three power-ups.
    static const std::vector<ShopItem>& PowerupsList();
};

}  // namespace zarn
