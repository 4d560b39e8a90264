#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "progression/missions/Mission.h"

namespace zarn {

class TextRenderer;

/// One mission in a list: the icon of its kind, its description, its progress and the meat it pays. Every row
/// template (the panel's, the banner's and the reward row's) has the children "Canvas/Icon/MissionIcon1" to
/// "MissionIcon12", "Canvas/Background", "Canvas/Reward" (the meat badge) with "RewardText", "Canvas/Complited"
/// (the completed mark), "Canvas/DescriptionText" and "Canvas/ProgressText".
class MissionRow : public Component {
public:
    static void describe(Schema<MissionRow>& s) { describeRow(s); }
    /// The row's fields and methods, for the rows' own types too.
    template <class T>
    static void describeRow(Schema<T>& s) {
        s.field("iconAmount", &MissionRow::iconAmount)
            .method("UpdateContent", &MissionRow::UpdateContent)
            .method("ShowIcon", &MissionRow::ShowIcon)
            .method("HideIcons", &MissionRow::HideIcons)
            .method("SetFinished", &MissionRow::SetFinished)
            .method("SetFailed", &MissionRow::SetFailed);
    }

    /// The icon of a mission kind, 1 to 12: several kinds share a picture (every power-up pickup, for one).
    static int IconFor(Mission::MissionTargets kind);
    /// "Progress: P%", P rounded down; a mission with nothing to reach counts as done.
    static std::string ProgressLine(const Mission& mission);

    /// Writes the mission's description, progress and reward and shows its kind's icon. The row's own mission
    /// (Init) is left as it was.
    void InitContent(Mission& value);
    /// Rewrites the texts from the row's own mission: "Complete" for a finished one, "Fail" for a failed one.
    /// Icon, badge and mark stay.
    void UpdateContent();
    /// Only icon `value` (1 to 12) shows, with the reward badge and without the completed mark.
    void ShowIcon(int value);
    void HideIcons();
    /// "Complete", with the completed mark in place of the reward badge.
    void SetFinished();
    void SetFailed();
    /// The mission this row stands for; it belongs to the tracker's catalogue.
    void Init(Mission* rowMissionModel);

    int iconAmount = 12;
    std::vector<Ref<Object>> iconList;
    Ref<Object> background;
    Ref<Object> rewardObject;
    Ref<Object> complitedObject;
    Ref<TextRenderer> descriptionText;
    Ref<TextRenderer> progressText;
    Ref<TextRenderer> rewardText;
    Mission* rowMissionModel = nullptr;

protected:
    void onCreate() override;

private:
    /// Finds the children and clears the row, once: when the row wakes, or at the first call that comes before
    /// that (a row made under a hidden dialog wakes only when the dialog is first shown, after its content).
    void collect();
    bool collected_ = false;
};

}  // namespace zarn
