#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The level-reward panels in front of the camera: "LevelCompleted" (the level's first completion, pays the level
/// bonus), "PerfectLevel" (its first run without a hit, pays Constants::perfectLevelReward), "BestScore" (a new best
/// score, pays nothing) and "MissionCompleted" (a finished mission, paid by the mission tracker). Each panel has a
/// child "RewardValue" whose text shows the amount. Every enabling hides the four panels, so a recycled copy starts
/// clean. Users place it under the main camera at local (0, 0, 99).
class WinLevelReward final : public Component {
public:
    static void describe(Schema<WinLevelReward>& s);

    /// Shows the chosen level panels one after another, 1 s of game time apart in the order level completed,
    /// perfect, best score, the first at once, and pays their meat now. Activate the object first.
    void ShowReward(bool levelCompletedReward, bool perfectLevelReward, bool isBestScore);
    /// After 2.9 s of real time shows the mission panel with `reward` meat, 1.5 s later gives the object back to
    /// the pool.
    void ShowMissionCompleted(float reward);

    Ref<Object> levelCompleted;
    Ref<Object> perfectLevel;
    Ref<Object> bestScore;
    Ref<Object> missionCompleted;

private:
    void onCreate() override;
    void onEnable() override;
    Routine showDelayed(Ref<Object> panel, float delay);
    Routine missionRoutine(float reward);
    static void setRewardValue(Object* panel, const std::string& value);
    static void poof();
    /// Puts a panel at its place when the object woke, moved up by `up` world units.
    void place(const Ref<Object>& panel, int index, float up);

    /// Where the three level panels stood when the object woke: the layout moves them from there, so a copy
    /// that shows rewards again stays where it was laid out.
    std::array<glm::vec3, 3> basePositions_{};
};

}  // namespace zarn
