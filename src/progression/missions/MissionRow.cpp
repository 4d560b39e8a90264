/*
 * Draws one mission as an icon, texts, a reward badge and a completed mark. The drawing methods
 * run collect() first, so a row can be filled before it has woken. InitContent writes from the
 * mission it is given, UpdateContent from the pointer stored by Init, so a caller that wants later
 * refreshes has to use both. SetFinished and SetFailed go on top of content already written,
 * because InitContent resets the progress text and the badge.
 */
#include "progression/missions/MissionRow.h"

#include <cmath>
#include <string>

#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentAt.h"
#include "platform/scene/Shown.h"

namespace zarn {

namespace {

void setText(const Ref<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.tryGet()) t->text = text;
}

}  // namespace

int MissionRow::IconFor(Mission::MissionTargets kind) {
    using K = Mission::MissionTargets;
    switch (kind) {
        case K::distance: return 1;
        case K::eatSmallVekk: return 2;
        case K::extraLife: return 3;
        case K::indestructibility: return 4;
        case K::meat: return 5;
        case K::powerUps:
        case K::powerUpScoreBooster:
        case K::powerUpUnbeatableSprinter:
        case K::powerupMeatMagnet:
        case K::powerupFearlessKiller: return 6;
        case K::runTime:
        case K::death:
        case K::meatByMagnet: return 7;
        case K::score: return 8;
        case K::slotMachine: return 9;
        case K::spendMeat: return 10;
        case K::superPowerVS: return 11;
        case K::winVS: return 12;
    }
    // Reached for a value with no case above; it shares the distance icon.
    return 1;
}

std::string MissionRow::ProgressLine(const Mission& mission) {
    // A target of 0 is reached by the first event of its kind, so it reads as done rather than as a division.
    const float target = mission.TargetValue();
    const float share = target > 0.0f ? mission.ProgressValue() / target : 1.0f;
    // Rounded down, so 100% does not appear early: 299 of 300 gives 99.67 and reads 99%.
    const int percent = static_cast<int>(std::floor(100.0f * share));
    return "Progress: " + std::to_string(percent) + "%";
}

void MissionRow::onCreate() { collect(); }

void MissionRow::collect() {
    if (collected_) return;
    // Set before the work, since HideIcons below calls collect() again; set afterwards, the two
    // would call each other without end.
    collected_ = true;
    const Object& me = object();
    iconList.clear();
    for (int n = 1; n <= iconAmount; ++n)
        iconList.emplace_back(me.child("Canvas/Icon/MissionIcon" + std::to_string(n)));
    background = Ref<Object>(me.child("Canvas/Background"));
    rewardObject = Ref<Object>(me.child("Canvas/Reward"));
    complitedObject = Ref<Object>(me.child("Canvas/Complited"));
    descriptionText = componentAt<TextRenderer>(me, "Canvas/DescriptionText");
    progressText = componentAt<TextRenderer>(me, "Canvas/ProgressText");
    rewardText = componentAt<TextRenderer>(me, "Canvas/Reward/RewardText");
    HideIcons();
    setText(descriptionText, "test");
    setText(progressText, "");
    setText(rewardText, "");
    setShown(rewardObject, true);
    setShown(complitedObject, false);
}

void MissionRow::InitContent(Mission& value) {
    collect();
    setText(descriptionText, value.Description());
    setText(progressText, ProgressLine(value));
    setText(rewardText, std::to_string(value.MeatRewardValue()));
    // ShowIcon also restores the badge and hides the completed mark, so a row reused for another
    // mission loses its earlier finish.
    ShowIcon(IconFor(value.MissionTarget()));
}

void MissionRow::UpdateContent() {
    collect();
    // Null until Init has stored a mission; the row then keeps what it shows.
    Mission* mission = rowMissionModel;
    if (!mission) return;
    setText(descriptionText, mission->Description());
    switch (mission->MissionState()) {
        case Mission::MissionStates::finished: setText(progressText, "Complete"); break;
        case Mission::MissionStates::failed: setText(progressText, "Fail"); break;
        default: setText(progressText, ProgressLine(*mission)); break;
    }
    setText(rewardText, std::to_string(mission->MeatRewardValue()));
}

void MissionRow::ShowIcon(int value) {
    collect();
    HideIcons();
    setShown(rewardObject, true);
    setShown(complitedObject, false);
    // Icon 1 is index 0 and icon 12 index 11; a number outside the list leaves all icons hidden.
    if (value >= 1 && value <= static_cast<int>(iconList.size())) setShown(iconList[value - 1], true);
}

void MissionRow::HideIcons() {
    collect();
    for (const Ref<Object>& icon : iconList) setShown(icon, false);
}

void MissionRow::SetFinished() {
    collect();
    setText(progressText, "Complete");
    setShown(rewardObject, false);
    setShown(complitedObject, true);
}

// Changes only the text; badge and mark stay as the last call left them, unlike in SetFinished.
void MissionRow::SetFailed() {
    collect();
    setText(progressText, "Fail");
}

// Stores the pointer without owning it, so the mission has to stay alive and in place while the
// row refers to it.
void MissionRow::Init(Mission* mission) { rowMissionModel = mission; }

}  // namespace zarn
