/*
 * Keeps the record of the current fight: whether it is decided, whether the super attack was used
 * and what meat was paid. The record lies in variables shared by the whole program, so BeginFight
 * must run before each fight or the last one's flags would carry over. The verdict is handed out
 * once, by CheckIsGameEnded or by VSPowerAttackLanded, whichever comes first.
 */
#include "vs/combat/VSFight.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/system/SystemServices.h"
#include "vs/combat/VSMeatReward.h"
#include "vs/combat/VSModel.h"

namespace zarn {

namespace {

// One fight at a time; VSDifficultLevel opens each when the battle scene wakes.
bool decided = false;
bool vsPowerUsed = false;
bool meatPaid = false;
int meatReward = 0;

}  // namespace

void VSFight::BeginFight() {
    decided = false;
    vsPowerUsed = false;
    meatPaid = false;
    meatReward = 0;
}

VSFight::Ending VSFight::CheckIsGameEnded() {
    if (decided) return Ending::alreadyOver;
    // The hero is checked first, so with both lives at 0 or below the fight is lost.
    if (VSModel::LIFE_HERO <= 0) {
        decided = true;
        return Ending::GameOver;
    }
    if (VSModel::LIFE_ENEMY <= 0) {
        decided = true;
        return Ending::GameWin;
    }
    return Ending::none;
}

bool VSFight::IsDecided() { return decided; }

bool VSFight::IsLeftVSPower() {
    const GameManagerScript* manager = GameManagerScript::Instance();
    return manager && manager->heroGameState.superAttackCount > 0;
}

bool VSFight::MayUseVSPower() { return !vsPowerUsed && !decided && VSModel::LIFE_ENEMY > 0 && IsLeftVSPower(); }

bool VSFight::UseVSPower() {
    if (!MayUseVSPower()) return false;
    GameManagerScript& manager = liveManager();
    manager.heroGameState.DecreaseSlotSuperAttack();
    // Saved at once, so that the spent slot stays spent if the game is closed during the fight.
    manager.SaveHero();
    vsPowerUsed = true;
    return true;
}

bool VSFight::IsVSPowerUsed() { return vsPowerUsed; }

bool VSFight::VSPowerAttackLanded() {
    // The life drops to 0 even when the fight was already decided; the result tells whether this
    // blow decided it.
    VSModel::LIFE_ENEMY = 0;
    if (decided) return false;
    decided = true;
    return true;
}

int VSFight::PayMeatReward() {
    // A repeated call returns the first amount without drawing or paying again.
    if (meatPaid) return meatReward;
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) {
        spdlog::error("no game manager: the meat of the won fight cannot be paid");
        return 0;
    }
    meatReward = VSMeatReward::Reward(GameManagerScript::CurrentLevelNumber, manager->vsFinalBossFightCounter,
                                      CoreServices::current().system.gameRandom);
    // Set only once a manager was found, so a call that failed above can be repeated and still
    // pay.
    meatPaid = true;
    manager->heroGameState.collectMeats(meatReward);
    return meatReward;
}

}  // namespace zarn
