/*
 * Offers the daily reward and pays it, with the hero record deciding whether one is due. Creation
 * wires every button found below the panel to it, enabling sets the claim button's visibility
 * afresh, and claim() asks the record again before paying.
 */
#include "progression/currency/NewRewards.h"

#include <vector>

#include "core/scenes/ButtonClick.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/scene/Shown.h"
#include "progression/results/RewardCrystalInfo.h"

namespace zarn {

void NewRewards::describe(Schema<NewRewards>& s) { s.method("ButtonClick", &NewRewards::ButtonClick); }

void NewRewards::onCreate() {
    ensureGameManager();
    DailyReward = object().child("DailyReward");
    std::vector<zarn::ButtonClick*> buttons;
    object().getAllInChildren(buttons, true);
    for (zarn::ButtonClick* button : buttons) button->setGuiController(this);
}

void NewRewards::onEnable() {
    setShown(DailyReward, GameManagerScript::Instance()->heroGameState.DailyRewardAvaiable());
}

void NewRewards::onDisable() {
    // The base's cleanup runs only if this panel is itself the registered Instance, so another
    // controller's place is left as it is.
    if (Instance.tryGet() == this) GUIController::onDisable();
}

void NewRewards::ButtonClick(std::string name) {
    if (name == "DailyReward") claim();
}

void NewRewards::claim() {
    GameManagerScript& game = liveManager();
    // A second press in the same frame finds the button gone and today paid.
    if (!game.heroGameState.DailyRewardAvaiable()) return;
    // Payment comes before the notice lookup: if the pool has no such prefab, the player misses
    // the notice but keeps the reward.
    game.heroGameState.ReceiveLoginReward();
    setShown(DailyReward, false);
    const Ref<Object> notice = ObjectPool::findPrefabByName("RewardCrystalInfo");
    if (!notice) return;
    if (auto* crystal = Spawn(notice).get<RewardCrystalInfo>()) crystal->SetPrizeNo(1);
}

}  // namespace zarn
