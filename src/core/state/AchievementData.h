#pragma once

#include <vector>

#include "core/state/Achievement.h"
#include "platform/scene/Component.h"

namespace zarn {

/// Holds the achievement list. The template "Scores/achievement_data_source" carries the game's table; the game
/// manager keeps one on its own object, whose list is the player's record "List<Achievement>".
class AchievementData final : public Component {
public:
    std::vector<Achievement> structure;

    static void describe(Schema<AchievementData>& s);
};

}  // namespace zarn
