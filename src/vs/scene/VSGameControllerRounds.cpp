// The rounds of a fight and its end: the mini-games' reports, the fighters' blows, the VS power, the win and the
// loss up to the end screen.

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "vs/combat/VSAttackRolls.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSFight.h"
#include "vs/combat/VSModel.h"
#include "vs/games/Game.h"
#include "vs/scene/VSGameController.h"

namespace zarn {

// A round ------------------------------------------------------------------------------------------------------

void VSGameController::PlayRandomGame() {
    if (isFightDecided) return;
    // A VS power used between rounds finds no running mini-game to cancel, so the hero's power
    // attack is started here in place of the next game.
    if (isCanceledAttack) {
        heroVSPowerAttack();
        return;
    }
    if (gamesArray.empty()) {
        spdlog::error("VSGameController: no mini-games to play");
        return;
    }
    // The index goes into the array unchecked, so the upper bound has to be exclusive: three games
    // give 0, 1 or 2. It is kept so that UseVSPower can find the game to cancel.
    currentGameIndex = CoreServices::current().system.gameRandom.range(0, static_cast<int>(gamesArray.size()));
    if (Object* game = gamesArray[static_cast<size_t>(currentGameIndex)].tryGet()) game->setActive(true);
}

// Called when a mini-game reports a normal hit, which may still miss on the roll. The enemy's life
// drops at once, but the bars and the end check wait for SecondAttack. A miss skips
// CalculateDamage and leaves `isCriticHit` from an earlier blow, which is why the miss is tested
// first when the popup is chosen.
void VSGameController::Attack(bool /*isHero*/) {
    if (isFightDecided) return;
    if (isCanceledAttack) {
        heroVSPowerAttack();
        return;
    }
    if (!CheckIsAttackMissted(true)) VSModel::LIFE_ENEMY -= CalculateDamage(true);
    if (heroController) heroController->Attack(false, true);
    // The flags are read as they stand: after a VS-power attack they are the last roll's.
    if (isMissHit)
        ShowPopup(TextPopups::MISS);
    else if (isCriticHit)
        ShowPopup(TextPopups::CRITIC);
}

// Unlike Attack, this makes no miss roll, so a super attack always deals its damage. The roll may
// still set `isCriticHit`, but the popup shown is the super attack's.
void VSGameController::SuperAttack() {
    if (isFightDecided) return;
    if (isCanceledAttack) {
        heroVSPowerAttack();
        return;
    }
    VSModel::LIFE_ENEMY -= CalculateDamage(true);
    if (heroController) {
        heroController->Attack(false, true);
        // Only a VSCharacterController can show the super blow; any other kind of hero just
        // attacks.
        if (auto* hero = dynamic_cast<VSCharacterController*>(heroController.tryGet())) hero->ShowSuperBlow();
    }
    ShowPopup(TextPopups::SUPER_ATTACK);
}

// The hero still swings, but no life is taken. A pending VS power is not looked at here; NextRound
// picks it up.
void VSGameController::MissAttack() {
    if (isFightDecided) return;
    isMissHit = true;
    if (heroController) heroController->Attack(false, true);
    ShowPopup(TextPopups::MISS);
}

void VSGameController::ShowPopup(TextPopups kind) {
    // The previous text is hidden first, so two popups never overlap when blows follow quickly.
    if (currentTextPopup) currentTextPopup->send("Hide");
    switch (kind) {
        case TextPopups::CRITIC: currentTextPopup = criticPopup; break;
        case TextPopups::MISS: currentTextPopup = missPopup; break;
        case TextPopups::SUPER_ATTACK: currentTextPopup = superAttackPopup; break;
    }
    if (currentTextPopup) currentTextPopup->send("Show");
}

void VSGameController::SecondAttack(bool /*isHero*/) {
    // The bars catch up with the hero's blow first, then the end is checked, so a beaten enemy
    // does not strike back. The loss from the counter itself reaches the bars in NextRound.
    updateBars();
    if (CheckIsGameEnded()) return;
    // A VS power used while the hero's blow was landing does not stop the counter.
    if (!CheckIsAttackMissted(false)) VSModel::LIFE_HERO -= CalculateDamage(false);
    if (enemyController) enemyController->Attack(isCriticHit, false);
}

void VSGameController::NextRound() {
    if (isFightDecided) return;
    if (isCanceledAttack) {
        // The pending VS power wins even when the counter took the hero's last life.
        heroVSPowerAttack();
        return;
    }
    updateBars();
    if (CheckIsGameEnded()) return;
    start("InitNextFight", InitNextFight(2));
}

Routine VSGameController::InitNextFight(float wait) {
    co_await seconds(wait);
    // Two seconds may have changed the state, so PlayRandomGame checks again for a decided fight
    // and a pending VS power.
    PlayRandomGame();
}

void VSGameController::updateBars() {
    setBar(enemyLifeBar, VSModel::LIFE_ENEMY);
    setBar(heroLifeBar, VSModel::LIFE_HERO);
}

void VSGameController::setBar(const Ref<Object>& bar, float value) {
    if (bar) bar->send("setCurrentValue", value);
}

// The combat rules ---------------------------------------------------------------------------------------------

bool VSGameController::CheckIsAttackMissted(bool isHero) {
    isMissHit = VSAttackRolls::CheckIsAttackMissted(isHero);
    return isMissHit;
}

// Also stores whether the blow was critical, so each call is a new roll and must be made once per
// blow.
float VSGameController::CalculateDamage(bool isHeroAttacking) {
    const VSAttackRolls::Blow blow = VSAttackRolls::CalculateDamage(isHeroAttacking);
    isCriticHit = blow.isCriticHit;
    return blow.damage;
}

// True means the caller must stop the round. The flag is set before the end routine starts, so
// later calls return at the top and GameOver or GameWin is not started twice. `alreadyOver` closes
// the fight without starting either.
bool VSGameController::CheckIsGameEnded() {
    if (isFightDecided) return true;
    switch (VSFight::CheckIsGameEnded()) {
        case VSFight::Ending::none: return false;
        case VSFight::Ending::GameOver:
            isFightDecided = true;
            start("GameOver", GameOver(1));
            return true;
        case VSFight::Ending::GameWin:
            isFightDecided = true;
            start("GameWin", GameWin(1));
            return true;
        case VSFight::Ending::alreadyOver: isFightDecided = true; return true;
    }
    return true;
}

// The VS power ---------------------------------------------------------------------------------------------------

void VSGameController::UseVSPower() {
    // A decided fight takes no charge: the blow that won or lost it has already been dealt.
    if (isCanceledAttack || isFightDecided || !VSFight::MayUseVSPower()) return;
    // The fight's record spends the charge (once a fight); the button shows the new count.
    if (!VSFight::UseVSPower()) return;
    // From here Attack, SuperAttack, NextRound and PlayRandomGame start the power attack instead
    // of their own work.
    isCanceledAttack = true;
    if (vsPowerObject) vsPowerObject->send("CheckVSPowerNumber");
    // The index may not point at a game yet, and the chosen game may already be hidden. In both
    // cases nothing is cancelled and the flag waits for the next report or round.
    if (currentGameIndex >= 0 && currentGameIndex < static_cast<int>(gamesArray.size()))
        if (Object* game = gamesArray[static_cast<size_t>(currentGameIndex)].tryGet();
            game && game->activeInHierarchy())
            if (auto* running = game->get<Game>()) running->CancelGame();
}

void VSGameController::heroVSPowerAttack() {
    // Only starts the hero's move; the enemy's life is taken in VSPowerAttack.
    if (heroController) heroController->object().send("VSPowerAttack");
}

// The power kills outright, whatever life the enemy had left, so the win is started directly
// without CheckIsGameEnded. Setting `isFightDecided` first keeps a second landing from starting
// another win.
void VSGameController::VSPowerAttack() {
    if (isFightDecided || !VSFight::VSPowerAttackLanded()) return;
    isFightDecided = true;
    VSModel::LIFE_ENEMY = 0;
    setBar(enemyLifeBar, 0);
    start("GameWin", GameWin(1));
}

// The end of the fight ---------------------------------------------------------------------------------------

bool VSGameController::IsBossWinPending() const {
    // True from a boss's defeat until ShowPopup has recorded the win; in other fights it is always
    // false. ButtonPause is ignored meanwhile.
    return isFightWon && GameManagerScript::BOSS_VS != 0 && !isWinRecorded;
}

Routine VSGameController::GameOver(float wait) {
    co_await seconds(wait);
    if (TopBarContainer) TopBarContainer->send("Hide");
    if (heroController) heroController->Death();
}

Routine VSGameController::GameWin(float wait) {
    // Set ahead of the wait, so the pause is already blocked while a beaten boss is still on its
    // feet.
    isFightWon = true;
    if (GameManagerScript::BOSS_VS != 0) setShown(ButtonPause, false);
    liveHero().AddVsEnemiesKilled();
    // The kill is saved before the wait, so leaving during the death does not lose it.
    GameManagerScript::Instance()->SaveGame();
    co_await seconds(wait);
    if (TopBarContainer) TopBarContainer->send("Hide");
    if (enemyController) enemyController->Death();
}

// A loss offers either the low-power hint or the resurrection, never both at once. A death
// reported before the fight is decided shows nothing and does not use up the single end screen.
void VSGameController::ShowEndScreen(bool isWin) {
    // One end screen a fight, however many death ends are reported (a group's members each have one).
    if (isEndScreenShown || !isFightDecided) return;
    isEndScreenShown = true;
    StopCharactersAnimation();
    if (fader) {
        fader->setSortingLayer("UI");
        fader->setFade(0.75f);
    }
    if (isWin)
        ShowWinPopup();
    else if (VSDifficultLevel::IsLowVSPowerHintOffered())
        ShowLowVSPowerDialogDialog();
    else
        ShowResurrectionDialog();
}

void VSGameController::StopCharactersAnimation() {
    if (heroController) heroController->SetAnimationSpeed(0);
    if (enemyController) enemyController->SetAnimationSpeed(0);
}

void VSGameController::ShowLowVSPowerDialogDialog() {
    setShown(ButtonPause, false);
    // With this state Back closes the hint and goes on to the resurrection dialog.
    currentGUIState = guiStates::lowVSPowerMenu;
    setShown(LowVSPowerDialog, true);
}

void VSGameController::ShowResurrectionDialog() {
    setShown(ButtonPause, false);
    // Reached straight from a loss or after the hint; Back here declines and ends in the game-over
    // dialog.
    currentGUIState = guiStates::resurrectionMenu;
    setShown(ResurrectionDialog, true);
}

}  // namespace zarn
