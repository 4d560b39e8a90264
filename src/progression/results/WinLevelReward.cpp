/*
 * Shows reward panels and credits their meat. Creation finds the four panels and stores where
 * three of them stand, and each enabling hides them all. ShowReward pays into the hero's state
 * straight away, leaves later panels to delayed routines on game time and spreads the panels
 * vertically. ShowMissionCompleted runs apart from that on real time and ends by recycling the
 * whole object.
 */
#include "progression/results/WinLevelReward.h"

#include <fmt/format.h>

#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {
// Indexes into basePositions_; they must match the order of the panels array in onCreate.
constexpr int completedIndex = 0, perfectIndex = 1, bestIndex = 2;
}

void WinLevelReward::describe(Schema<WinLevelReward>& s) {
    s.method("ShowReward", &WinLevelReward::ShowReward)
        .method("ShowMissionCompleted", &WinLevelReward::ShowMissionCompleted);
}

void WinLevelReward::onCreate() {
    levelCompleted = Ref<Object>(object().child("LevelCompleted"));
    perfectLevel = Ref<Object>(object().child("PerfectLevel"));
    bestScore = Ref<Object>(object().child("BestScore"));
    missionCompleted = Ref<Object>(object().child("MissionCompleted"));
    const Ref<Object>* panels[] = {&levelCompleted, &perfectLevel, &bestScore};
    // Taken once, before any layout moves a panel. The places are local, so they stay valid when
    // the object itself is moved. A missing panel needs no entry, as place() tests the panel
    // first.
    for (int i = 0; i < 3; ++i)
        if (Object* panel = panels[i]->tryGet()) basePositions_[i] = panel->transform().localPosition();
}

void WinLevelReward::onEnable() {
    for (Ref<Object>* panel : {&levelCompleted, &perfectLevel, &bestScore, &missionCompleted})
        if (Object* p = panel->tryGet()) p->setActive(false);
}

// Accepts null for an absent panel, and leaves the text alone when the label or its renderer is
// missing.
void WinLevelReward::setRewardValue(Object* panel, const std::string& value) {
    if (!panel) return;
    if (Object* label = panel->child("RewardValue"))
        if (auto* text = label->get<TextRenderer>()) text->text = value;
}

void WinLevelReward::poof() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (manager && manager->soundsLoaded) manager->PlayVekkSound(SoundNames::PoofSparle);
}

void WinLevelReward::place(const Ref<Object>& panel, int index, float up) {
    if (Object* p = panel.tryGet()) {
        // Along the world's up axis, as the panels stand in front of a camera that does not turn.
        const glm::vec3 base = basePositions_[index];
        // Going back to the base first keeps offsets from adding up: a call with 0 followed by one
        // with 2.5 ends 2.5 above the base, however often the layout runs.
        p->transform().setLocalPosition(base);
        p->transform().setPosition(p->transform().position() + glm::vec3(0.0f, up, 0.0f));
    }
}

void WinLevelReward::ShowReward(bool levelCompletedReward, bool perfectLevelReward, bool isBestScore) {
    // Without a game manager the panels still show, but nothing is paid.
    HeroGameState* hero = GameManagerScript::Instance() ? &GameManagerScript::Instance()->heroGameState : nullptr;
    // Counts the paid panels. It serves as the delay in seconds of the next panel and, further
    // down, as the choice of layout. With all three flags set the panels come at 0, 1 and 2 s;
    // with only the last two they come at 0 and 1 s.
    int n = 0;
    if (levelCompletedReward) {
        poof();
        const int bonus = Constants::GetLevelFinishedMeatsBonus(GameManagerScript::CurrentLevelNumber);
        if (Object* panel = levelCompleted.tryGet()) {
            panel->setActive(true);
            setRewardValue(panel, std::to_string(bonus));
        }
        if (hero) hero->AddSlotMeats(bonus);
        n = 1;
    }
    if (perfectLevelReward) {
        start(showDelayed(perfectLevel, static_cast<float>(n)));
        setRewardValue(perfectLevel.tryGet(), std::to_string(Constants::perfectLevelReward));
        // Paid now, not when its panel shows.
        if (hero) hero->AddSlotMeats(Constants::perfectLevelReward);
        ++n;
    }
    if (isBestScore) start(showDelayed(bestScore, static_cast<float>(n)));

    // Every case lays out from the places the panels woke at.
    place(levelCompleted, completedIndex, 0.0f);
    place(perfectLevel, perfectIndex, 0.0f);
    place(bestScore, bestIndex, 0.0f);
    // Offsets count from each panel's own base place. The best score does not raise n, so it has
    // to be tested separately to tell three panels from two.
    if (n == 2 && isBestScore) {
        place(bestScore, bestIndex, -0.45f);
        place(levelCompleted, completedIndex, 2.5f);
        place(perfectLevel, perfectIndex, -2.5f);
    } else if (n == 2) {
        place(levelCompleted, completedIndex, 1.25f);
        place(perfectLevel, perfectIndex, -1.25f);
    } else if (n == 1) {
        // Here one paid panel shows and keeps its base place, while the best score moves up by
        // 1.25. With n at 0 all three stay at their bases.
        place(bestScore, bestIndex, 1.25f);
    }
}

Routine WinLevelReward::showDelayed(Ref<Object> panel, float delay) {
    co_await seconds(delay);
    poof();
    // The panel is resolved only after the wait, as it may have been destroyed meanwhile; the
    // sound plays either way.
    if (Object* p = panel.tryGet()) p->setActive(true);
}

void WinLevelReward::ShowMissionCompleted(float reward) { start(missionRoutine(reward)); }

Routine WinLevelReward::missionRoutine(float reward) {
    // The level's own panels go first.
    co_await realSeconds(2.9f);
    poof();
    if (Object* panel = missionCompleted.tryGet()) {
        panel->setActive(true);
        setRewardValue(panel, fmt::format("{}", reward));
    }
    co_await realSeconds(1.5f);
    // Takes the whole object, so level panels that still show go with it, 4.4 s after the call.
    Recycle(object().self());
}

}  // namespace zarn
