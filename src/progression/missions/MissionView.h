#pragma once

#include "platform/scene/Schema.h"
#include "progression/missions/MissionListView.h"

namespace zarn {

/// The mission panel: the three active missions, in the main menu under the story/endless switch and in the
/// pause dialogs of the run and the battle. One panel per scene, made from "Mission/MissionView" on first
/// request; it hangs under the place its scene's controller gives (IMissionPanelHolder), so it shows with it.
class MissionView final : public MissionListView {
public:
    static void describe(Schema<MissionView>& s);

    /// The scene's panel; made (and named "MissionView") when the scene has none.
    static MissionView& Instance();

    /// Hangs the panel in its place, sets its margin and makes its rows.
    void InitView();
    /// Under the object that the scene's holder names, at the place the template gives it there.
    void UpdateParent();
    /// The rows start lower in the main menu (-2.2) than in the pause dialogs (2.46).
    void CheckTopMargin();
    /// Rewrites the rows from the active missions, finished ones marked complete and failed ones as failed.
    void UpdateView();
    /// Queues a finished mission on the reward row.
    void ShowReward(Mission& item);
    /// Makes sure the reward row exists before the first mission is finished.
    void PrepareRewardRow();

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

    static inline Ref<MissionView> instance_;
};

}  // namespace zarn
