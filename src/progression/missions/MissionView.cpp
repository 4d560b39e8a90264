#include "progression/missions/MissionView.h"

#include "core/state/Constants.h"
#include "platform/scene/World.h"
#include "progression/missions/IMissionPanelHolder.h"
#include "progression/missions/MissionRewardRow.h"
#include "progression/missions/MissionsManager.h"
#include "progression/missions/ViewCopy.h"

namespace zarn {

namespace {
constexpr const char* panelTemplate = "Mission/MissionView";
constexpr const char* rowTemplate = "Mission/MissionRow";
/// The holder may mark where in it the panel goes with an empty child of this name.
constexpr const char* placeName = "MissionViewPlace";
}  // namespace

void MissionView::describe(Schema<MissionView>& s) {
    s.field("marginTop", &MissionView::marginTop)
        .field("rowPaddingY", &MissionView::rowPaddingY)
        .method("InitView", &MissionView::InitView)
        .method("UpdateView", &MissionView::UpdateView);
}

MissionView& MissionView::Instance() {
    MissionView* live = instance_.tryGet();
    // A panel belongs to its scene; one left from the scene before is on its way out.
    if (live && live->object().scene() == &world().activeScene()) return *live;
    MissionView& panel = copyViewTemplate<MissionView>(panelTemplate, "MissionView");
    instance_ = &panel;
    return panel;
}

void MissionView::onCreate() { instance_ = this; }

void MissionView::onDestroy() {
    if (instance_.tryGet() == this) instance_ = {};
}

void MissionView::InitView() {
    UpdateParent();
    CheckTopMargin();
    // The rows are made once per scene; a second build of the same panel only rewrites them.
    if (missionRowList.empty())
        buildRows(rowTemplate, 0.0f);
    else
        UpdateView();
}

void MissionView::UpdateParent() {
    IMissionPanelHolder* holder = world().findOfType<IMissionPanelHolder>();
    Object* parent = holder ? holder->MissionPanelHolder() : nullptr;
    if (!parent) return;
    if (Object* place = parent->child(placeName)) parent = place;
    // The panel's own placement, taken as its place in the holder: the holders hang under cameras that move.
    const glm::vec3 at = object().transform().localPosition();
    object().setParent(parent, false);
    object().transform().setLocalPosition(at);
}

void MissionView::CheckTopMargin() {
    marginTop = world().activeScene().name() == Constants::GAME_SCENE_MAINMENU ? -2.2f : 2.46f;
}

void MissionView::UpdateView() {
    for (auto [row, mission] : refreshRows()) {
        if (mission->MissionState() == Mission::MissionStates::finished)
            row->SetFinished();
        else if (mission->MissionState() == Mission::MissionStates::failed)
            row->SetFailed();
    }
}

void MissionView::onEnable() {
    // Shown with its holder: the clock-driven missions count up to now before the rows are written.
    if (MissionsManager* tracker = Tracker()) tracker->UpdateProgressValues();
    for (const Ref<MissionRow>& row : missionRowList)
        if (MissionRow* r = row.tryGet()) r->UpdateContent();
}

void MissionView::ShowReward(Mission& item) { MissionRewardRow::Instance().ShowReward(item); }

void MissionView::PrepareRewardRow() { MissionRewardRow::PrepareRewardRow(); }

}  // namespace zarn
