#pragma once

#include <algorithm>
#include <array>

namespace zarn::playtest {

/// What the campaign brings to the fights ahead. A fight grows harder with the level and easier with each level of
/// Extra Power bought in the cave, five levels' worth a level. The expert battle bot, over seeds, wins every
/// boss and road fight of a chapter with at least this Extra Power: level 18's boss from 2, a road fight at 23 and
/// the boss of 27 from 4, a road fight at 32 and the boss of 36 from 6, a road fight at 41 from 7, the fights at
/// 50 and 54 from 7 and one at 58 only at 8. The boss of level 63 it loses even at 8: that fight is won with a VS
/// power charge.
struct CampaignPlan {
    /// The Extra Power level wanted before the levels of each chapter.
    static constexpr std::array<int, 7> extraPowerByChapter{0, 2, 4, 6, 7, 8, 8};
    /// The first level whose fight wants a VS power charge; no level before the last has a fight from here on.
    static constexpr int firstChargedLevel = 60;
    /// The level before which the campaign goes to the store for charges, should the lottery not have given one.
    static constexpr int chargeBoughtBefore = 63;

    static constexpr int extraPowerFor(int level) {
        const int chapter = std::clamp((level - 1) / 9, 0, 6);
        return extraPowerByChapter[static_cast<std::size_t>(chapter)];
    }
};

}  // namespace zarn::playtest
