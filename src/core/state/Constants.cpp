#include "core/state/Constants.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

#include "core/CoreServices.h"
#include "platform/system/SystemServices.h"

namespace zarn {

std::string Constants::TimeToString(float time) {
    const long total = std::lround(time);  // rounding first keeps 119.7 from showing as 1:60
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

int Constants::GetLevelFinishedMeatsBonus(int levelNumber) {
    const int index = levelNumber + 1;
    if (levelNumber >= 1 && index < static_cast<int>(LevelsBonusArray.size())) return LevelsBonusArray[index];
    // The table ends at level 43: the story's later levels earn the flat 100 as a matter of course, and only a
    // number that is no level at all is worth a warning.
    if (levelNumber < 1 || levelNumber > LEVELS_NO) spdlog::warn("Wrong level number");
    return 100;
}

float Constants::getChaseBarChangeValue(std::string_view tag) {
    // Every obstacle that hurts without killing outright is here: the snake and the wasp nest lie in chase and
    // escape levels too, and cost there what the pterodactyl does.
    static constexpr std::pair<std::string_view, float> table[] = {
        {"Ptero", -5}, {"Stone", -5}, {"Thorns", -5},   {"BoneTunnel", -5}, {"Geiser", -5},
        {"Swamp", -2}, {"Snake", -5}, {"WaspNest", -5}, {"LavaStone", -50}, {"LavaGeiser", -50},
    };
    for (const auto& [name, value] : table)
        if (name == tag) return value;
    if (tag == "BoneCollect") return BONE_COLLECT_VALUE;
    spdlog::error("{} not found in list of objects", tag);
    return 0;
}

float Constants::GetRandomSoundMarkerTime(std::string_view soundName) {
    const std::array<float, 3>* markers = soundName == "menuMusic_1"          ? &musicMarkers1
                                          : soundName == "runnerSceneMusic_1" ? &musicMarkers2
                                                                              : nullptr;
    if (!markers) return 0;
    Random& random = CoreServices::current().system.gameRandom;
    return (*markers)[static_cast<std::size_t>(random.range(0, static_cast<int>(markers->size())))];
}

}  // namespace zarn
