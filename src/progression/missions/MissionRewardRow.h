#pragma once

#include <vector>

#include "platform/scene/Schema.h"
#include "progression/missions/MissionRow.h"

namespace zarn {

/// The reward row: each finished mission is announced in front of the camera, one after another, oldest first,
/// by the row's animator state "RewardRowAnimation", whose end event calls AnimatorEndAnimation. Made from
/// "Mission/MissionRewardRow" on first request and kept across scene loads from its first showing.
class MissionRewardRow final : public MissionRow {
public:
    static void describe(Schema<MissionRewardRow>& s);

    /// The live reward row; made when there is none, named "MissionReward", at (0, 1, 0) and inactive.
    static MissionRewardRow& Instance();
    /// Makes the reward row when there is none; nothing otherwise.
    static void PrepareRewardRow();

    /// Queues a finished mission and, unless an announcement is playing, starts announcing.
    void ShowReward(Mission& item);
    /// Announces the oldest queued mission.
    void AnimateReward();
    /// The animation's end: the next mission, or the row goes away.
    void AnimatorEndAnimation();

    /// Copies of the finished missions waiting: new ones at the front, the one shown is the last.
    std::vector<Mission> rewardToShow;
    bool isOperationStart = false;

private:
    void onEnable() override;
    void onDestroy() override;

    static inline Ref<MissionRewardRow> instance_;
    bool kept_ = false;
};

}  // namespace zarn
