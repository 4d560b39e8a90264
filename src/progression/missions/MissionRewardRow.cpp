/*
 * Announces finished missions one at a time in front of the camera, from a queue that the
 * animation itself drains. ShowReward adds a copy and starts AnimateReward if nothing is playing;
 * AnimatorEndAnimation drops the entry just shown and either plays the next or hides the row.
 * isOperationStart is true between those two points, so entries added meanwhile simply wait.
 */
#include "progression/missions/MissionRewardRow.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "progression/missions/ViewCopy.h"

namespace zarn {

namespace {
constexpr const char* rowTemplate = "Mission/MissionRewardRow";
/// In front of the camera, a little above the middle of the view.
constexpr glm::vec3 rowPlace{0.0f, 1.0f, 0.0f};
constexpr const char* animationState = "RewardRowAnimation";
}  // namespace

void MissionRewardRow::describe(Schema<MissionRewardRow>& s) {
    describeRow(s);
    s.method("AnimateReward", &MissionRewardRow::AnimateReward)
        .method("AnimatorEndAnimation", &MissionRewardRow::AnimatorEndAnimation);
}

MissionRewardRow& MissionRewardRow::Instance() {
    if (MissionRewardRow* live = instance_.tryGet()) return *live;
    MissionRewardRow& row = copyViewTemplate<MissionRewardRow>(rowTemplate, "MissionReward");
    row.object().transform().setPosition(rowPlace);
    instance_ = &row;
    row.object().setActive(false);
    return row;
}

void MissionRewardRow::PrepareRewardRow() { Instance(); }

void MissionRewardRow::onEnable() {
    instance_ = this;
    // Enabling can happen many times, but the object is registered to survive scene loads only
    // once.
    if (kept_) return;
    kept_ = true;
    world().keepAcrossScenes(object());
}

void MissionRewardRow::onDestroy() {
    if (instance_.tryGet() == this) instance_ = {};
}

void MissionRewardRow::ShowReward(Mission& item) {
    object().setActive(true);
    // With A playing, adding B and then C gives C, B, A; the end event pops A from the back and B
    // plays next.
    rewardToShow.insert(rewardToShow.begin(), item);
    if (isOperationStart) return;
    // The row's place is taken in front of the camera, wherever the camera has run to.
    if (Camera* camera = Camera::main()) {
        object().setParent(&camera->object(), false);
        // Cancels the camera's own depth: under an unrotated, unscaled camera at z -10 the local
        // place is (0, 1, 10), which puts the row at world z 0.
        object().transform().setLocalPosition(rowPlace + glm::vec3(0.0f, 0.0f, -camera->position().z));
    }
    AnimateReward();
}

void MissionRewardRow::AnimateReward() {
    if (rewardToShow.empty()) return;
    isOperationStart = true;
    InitContent(rewardToShow.back());
    // Has to follow InitContent, whose ShowIcon brings back the reward badge and hides the
    // completed mark.
    SetFinished();
    if (Animator* animator = object().get<Animator>()) {
        animator->setEnabled(true);
        animator->play(animationState, 0, 0.0f);
    }
}

void MissionRewardRow::AnimatorEndAnimation() {
    if (!rewardToShow.empty()) rewardToShow.pop_back();
    if (!rewardToShow.empty()) {
        AnimateReward();
        return;
    }
    if (Animator* animator = object().get<Animator>()) animator->setEnabled(false);
    isOperationStart = false;
    object().setParent(nullptr, true);
    object().setActive(false);
}

}  // namespace zarn
