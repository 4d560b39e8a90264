/*
 * Shows the active missions on a banner under the main camera and hides it again after a short
 * wait. ShowActiveMissions makes the rows the first time, rewrites them later, restarts the clip
 * and starts the Deactivate routine that takes the banner down. Finished missions are not drawn
 * here but passed on to the reward row.
 */
#include "progression/missions/MissionPresentView.h"

#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "progression/missions/MissionRewardRow.h"
#include "progression/missions/ViewCopy.h"

namespace zarn {

namespace {
constexpr const char* bannerTemplate = "Mission/MissionPresentView";
constexpr const char* rowTemplate = "Mission/MissionPresentRow";
/// Above the top of the view: the banner's clip brings it down from there and takes it back.
constexpr glm::vec3 bannerPlace{0.0f, 8.0f, 10.0f};
constexpr float rowDepth = 10.0f;
constexpr float shownSeconds = 5.0f;
}  // namespace

void MissionPresentView::describe(Schema<MissionPresentView>& s) {
    s.field("marginTop", &MissionPresentView::marginTop)
        .field("rowPaddingY", &MissionPresentView::rowPaddingY)
        .method("ShowActiveMissions", &MissionPresentView::ShowActiveMissions);
}

MissionPresentView& MissionPresentView::Instance() {
    if (MissionPresentView* live = instance_.tryGet()) return *live;
    MissionPresentView& banner = copyViewTemplate<MissionPresentView>(bannerTemplate, "MissionPresentView");
    banner.object().transform().setLocalPosition(bannerPlace);
    instance_ = &banner;
    return banner;
}

void MissionPresentView::onCreate() {
    instance_ = this;
    world().keepAcrossScenes(object());
}

void MissionPresentView::onDestroy() {
    // Cleared only while it still points here, so the late destruction of an old banner does not
    // drop a newer one.
    if (instance_.tryGet() == this) instance_ = {};
}

void MissionPresentView::InitView() {
    if (missionRowList.empty())
        buildRows(rowTemplate, rowDepth);
    else
        UpdateView();
}

void MissionPresentView::UpdateView() { refreshRows(); }

void MissionPresentView::ShowActiveMissions() {
    // Deactivating ends the Deactivate routine, so the object is made active before that routine
    // is started again.
    object().setActive(true);
    if (missionRowList.empty()) InitView();
    UpdateView();
    if (Camera* camera = Camera::main()) object().setParent(&camera->object(), false);
    // The place is local, so it is set after the parent has changed; with no main camera the
    // current parent stays.
    object().transform().setLocalPosition(bannerPlace);
    if (Animation* clip = object().get<Animation>()) {
        clip->stop();
        clip->play();
    }
    // A repeated showing cancels the old countdown: called again after 3 s, the banner leaves at 8
    // s instead of 5 s.
    stop("Deactivate");
    start("Deactivate", Deactivate());
}

Routine MissionPresentView::Deactivate() {
    co_await seconds(shownSeconds);
    // Off the camera first: deactivating ends this routine.
    object().setParent(nullptr, true);
    object().setActive(false);
}

void MissionPresentView::ShowReward(Mission& item) { MissionRewardRow::Instance().ShowReward(item); }

}  // namespace zarn
