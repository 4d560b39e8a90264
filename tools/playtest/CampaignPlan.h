#pragma once

#include <algorithm>
#include <array>

namespace zarn::playtest {

/// What the campaign brings to the fights ahead. A fight grows harder with the level and easier with each level of
/// Extra Power bought in the cave, five levels' worth a level; the battle bot's measured wins at each chapter's
/// boss and road fights set the Extra Power it raises before each chapter. From level 60 on no Extra Power is
/// enough, and the last boss is won with a VS power charge.
struct CampaignPlan {
    /// The Extra Power level wanted before the levels of each chapter.
    static constexpr std::array<int, 7> extraPowerByChapter{0, 1, 3, 5, 7, 8, 8};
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
