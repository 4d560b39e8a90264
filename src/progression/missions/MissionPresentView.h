#pragma once

#include "platform/scene/Schema.h"
#include "progression/missions/MissionListView.h"

namespace zarn {

/// The run's mission banner: the three active missions drop in at the top of the view when a run starts and
/// leave after 5 s of game time (so it stays while the game is paused). Made from "Mission/MissionPresentView"
/// on first request and kept across scene loads until a scene change takes its camera with it.
class MissionPresentView final : public MissionListView {
public:
    static void describe(Schema<MissionPresentView>& s);

    /// The live banner; made when there is none, named "MissionPresentView", at (0, 8, 10).
    static MissionPresentView& Instance();

    /// Makes the rows from "Mission/MissionPresentRow".
    void InitView();
    /// Rewrites the rows from the active missions.
    void UpdateView();
    /// Shows the banner under the main camera, plays its clip from the start and hides it 5 s later.
    void ShowActiveMissions();
    /// Queues a finished mission on the reward row.
    void ShowReward(Mission& item);

private:
    void onCreate() override;
    void onDestroy() override;
    Routine Deactivate();

    static inline Ref<MissionPresentView> instance_;
};

}  // namespace zarn
