// How a run ends: the level's goal reached, the next endless level, a failed chase, death, resurrection and
// game over.

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/state/Model.h"
#include "core/ui/ObjectPool.h"
#include "platform/content/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/RewardAds.h"
#include "progression/results/ScoreDialogScript.h"
#include "progression/results/WinLevelReward.h"
#include "runner/camera/Camera2DFollow.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/hero/Platformer2DUserControl.h"
#include "runner/hero/PlatformerMultipleCharacter2D.h"
#include "runner/hud/UIScript.h"
#include "runner/level/EndlessLevelsPatterns.h"
#include "runner/level/SpawnerManager.h"
#include "runner/pickups/BonusIconScript.h"
#include "runner/pickups/ButtonImmortality.h"
#include "runner/pickups/MagnetScript.h"
#include "runner/pickups/PowerUpClick.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

namespace {

float cameraX() { return Camera::main()->transform().position().x; }

}  // namespace

// The level's goal -------------------------------------------------------------------------------------------

void RunnerGameController::RunBarFilledUp() {
    if (Model::GAME_STATE == Model::GameStates::State_Endless) {
        start(ChangeEndlessLevel());
        return;
    }
    specialPlatfrom = true;
    if (!spawnerManager) return;
    if (spawnerManager->finalBoss) {
        // The boss pattern carries the boss's battle trigger: the battle ends the level.
        spawnerManager->SpawnSpecialPattern(spawnerManager->finalBoss.get(), false);
        return;
    }
    // The end platform is spawned before the routine starts, since its x is the routine's
    // argument; EndGame then waits for the camera to get there.
    start(EndGame(spawnerManager->SpawnEndPlatfrom()));
}

// Runs from the end platform's spawning to the win dialog. The camera is polled every 0.2 s, so
// the ending can begin a little after it passes `endX`. A win with a reward takes 1 + 2.5 = 3.5 s
// to reach LevelWin, one without takes 2.5 s.
Routine RunnerGameController::EndGame(float endX) {
    while (cameraX() < endX) co_await seconds(0.2f);
    if (spawnerManager && spawnerManager->initialGameState == Model::GameStates::State_Chase) {
        // The chased enemy is placed ahead for the hero to reach; its boss trigger ends the level.
        if (userControl) userControl->TurnOff();
        spawnerManager->winChase();
        co_return;
    }
    if (camera2dFollowScript) camera2dFollowScript->SetFollowTarget(Camera2DFollow::FollowTarget::NONE);
    const ScoreInfo scoreInfo = liveHero().Win(LevelTime(), false);
    if (userControl) userControl->TurnOff();
    if (scoreInfo.IsAnyReward() && winLevelReward) {
        showRewardPanels();
        winLevelReward->ShowReward(scoreInfo.completed, scoreInfo.perfect, scoreInfo.bestScore);
        co_await seconds(1.0f);
    }
    co_await seconds(2.5f);
    if (winLevelReward) winLevelReward->object().setActive(false);
    // Comes before LevelWin, which reads the hero's score for the dialog and saves the game.
    liveHero().MissionScore();
    LevelWin(scoreInfo.progress);
}

// Hangs the panels on the camera, 99 units along its z axis, so they keep their place on screen
// however it moves. EndGame and GameOverEndless share it, and each hides the panels again after
// its wait.
void RunnerGameController::showRewardPanels() {
    if (!winLevelReward) return;
    Object& panels = winLevelReward->object();
    panels.setActive(true);
    panels.setParent(&camera());
    panels.transform().setLocalPosition(glm::vec3(0, 0, 99));
}

void RunnerGameController::LevelWin(int progress) {
    world().time().scale = 0;
    setShown(ButtonPause, false);
    if (uiScript) uiScript->ActiveUI(false);
    liveManager().PauseAllSounds();
    currentGUIState = guiStates::winMenu;
    setShown(WinDialog, true);
    if (screenFader) screenFader->setFade(0.75f);
    if (WinDialog)
        if (auto* score = WinDialog->getInChildren<ScoreDialogScript>(true))
            score->ShowScore(liveHero().currentScore, LevelWinTime(false),
                             static_cast<float>(liveHero().levelMeatsCollected), progress);
    // Saved before the advert is tried, so the save does not depend on how the advert goes.
    liveManager().SaveGame();
    if (AdsManager* ads = AdsManager::live()) ads->TryShowFullScreenAd(nullptr, false);
}

// Fixes the level's time at the first call and returns that value from then on, whatever
// `inVsScene` says later; 0 stands for not fixed yet. With a level time of 90 s, a battle begun at
// 70 s and the world clock at 85 s, the battle's 15 s come off and 75 is kept.
float RunnerGameController::LevelWinTime(bool inVsScene) {
    if (winLevelEndTime != 0) return winLevelEndTime;
    float t = LevelTime();
    if (inVsScene) t -= static_cast<float>(World::current().time().time) - vsStartTime;
    winLevelEndTime = t;
    return t;
}

void RunnerGameController::EnterEndlessPlatform() {
    if (GameManagerScript::CurrentLevelNumber > 3) return;
    if (auto* body = world().findOfType<PlatformerMultipleCharacter2D>())
        body->LoadHeroState(GameManagerScript::CurrentLevelNumber);
}

// The next endless level --------------------------------------------------------------------------------------

Routine RunnerGameController::ChangeEndlessLevel() {
    // The number is raised at once and kept in a local, so the patterns, the analytics event and
    // the hero get the same value even after the wait. From 8 it becomes 9 and Level9 is loaded;
    // from 9 it becomes 10 and nothing is loaded, but the hero still moves to level 10.
    const int number = ++GameManagerScript::CurrentLevelNumber;
    spdlog::info("ChangeEndlessLevel:{}", number);
    // Past the ninth level the ninth level's patterns stay.
    if (number <= 9) co_await LoadEndlessLevelAsync(number);
    if (GameManagerScript::Instance())
        CoreServices::current().system.analytics.customEvent("Endless Mode",
                                                             {{"Next Endless Level", std::to_string(number)}});
    liveHero().NextEndlessLevel(number);
}

Routine RunnerGameController::LoadEndlessLevelAsync(int level) {
    // The pattern list is small; it is read a frame later so the run does not stall in the frame that filled
    // the bar.
    co_await nextFrame();
    Object* asset = world().assets().loadTemplate("EndlessLevels/Level" + std::to_string(level));
    const EndlessLevelsPatterns* patterns = asset ? asset->get<EndlessLevelsPatterns>() : nullptr;
    // On a failed load the earlier patterns stay in the spawner, and ChangeEndlessLevel still goes
    // on to report and start the new number.
    if (!patterns || !spawnerManager) {
        spdlog::error("script: RunnerGameController/LoadEndlessLevelAsync(), error loading endless level patterns");
        co_return;
    }
    spawnerManager->patternsArray = patterns->patternsArray;
}

// A failed chase or escape ------------------------------------------------------------------------------------

void RunnerGameController::ChasingEnd() {
    spdlog::info("ChasingEnd()");
    if (uiScript) uiScript->RefreshView();
    start(CheckIfEndPlatform());
}

// Lets a platform in the making be finished, spawns the end platform, and acts once the camera is
// 15 units past that platform's x. With `endX` at 200 that is the first poll to find the camera at
// 215 or more.
Routine RunnerGameController::CheckIfEndPlatform() {
    if (!spawnerManager) co_return;
    while (spawnerManager->platformIsSpawning) co_await nextFrame();
    const float endX = spawnerManager->SpawnEndPlatfrom();
    while (cameraX() < endX + 15) co_await seconds(0.2f);
    if (camera2dFollowScript) camera2dFollowScript->returnToFollowMode(Camera2DFollow::FollowModes::escaping);
    spawnerManager->startEndChase();
    if (characterBehaviourScript) characterBehaviourScript->EndChase();
    if (userControl) userControl->TurnOff();
    setShown(ControlButtons, false);
}

// Death and what follows ----------------------------------------------------------------------------------------

void RunnerGameController::GameOver(float delay, bool isBlood) {
    // A hero who is already dead is passed over, so a second cause of death starts neither another
    // DelayedGameOver nor another fade.
    if (liveHero().currentState == HeroGameState::HeroStates::dead) return;
    liveHero().Death();
    if (characterBehaviourScript) characterBehaviourScript->Death();
    if (isBlood) {
        // The red fade starts here at once, so the routine is told not to set its own 0.75 fade
        // over it when the dialog opens.
        start(DelayedGameOver(delay, false));
        if (screenFader) screenFader->fadeToColor(0.74f, 0.04f, 0.04f, 0.8f);
    } else {
        start(DelayedGameOver(delay, true));
    }
    GameManagerScript::IsResumedOrRessurect = false;
}

// Takes the controls away at once but lets the run go on for `delay` seconds before it is frozen
// and the resurrection dialog opens. The wait has to come before the clock is stopped. The spawner
// switched off here stays off until ResurrectGame turns it on.
Routine RunnerGameController::DelayedGameOver(float delay, bool isSetFade) {
    if (userControl) userControl->TurnOff();
    setShown(ControlButtons, false);
    co_await seconds(delay);
    liveManager().PauseAllSounds();
    if (spawnerManager) spawnerManager->object().setActive(false);
    if (uiScript) {
        uiScript->RefreshView();
        uiScript->ActiveUI(false);
        uiScript->ResetLifePoint();
    }
    world().time().scale = 0;
    setShown(ButtonPause, false);
    liveManager().SaveGame();
    currentGUIState = guiStates::resurrectionMenu;
    setShown(ResurrectionDialog, true);
    isTimeChange = false;
    if (isSetFade && screenFader) screenFader->setFade(0.75f);
}

// Drops earlier subscriptions first, so offering the advert again leaves one pair of handlers and
// one success cannot resurrect twice.
void RunnerGameController::subscribeResurrectionAdvert() {
    unsubscribeResurrectionAdvert();
    resurrectSuccess_ = RewardAds::OnOtherAdSuccess.subscribe(this, [this] { ResurrectGameForAd(); });
    resurrectFailure_ = RewardAds::OnOtherAdFailure.subscribe(this, [this] { ResurrectGameFailedOrCanceled(); });
}

// A handle of 0 means not subscribed; std::exchange clears each one as it is given up, so a
// repeated call does nothing.
void RunnerGameController::unsubscribeResurrectionAdvert() {
    if (resurrectSuccess_) RewardAds::OnOtherAdSuccess.unsubscribe(std::exchange(resurrectSuccess_, 0));
    if (resurrectFailure_) RewardAds::OnOtherAdFailure.unsubscribe(std::exchange(resurrectFailure_, 0));
}

void RunnerGameController::ResurrectGameForAd() {
    unsubscribeResurrectionAdvert();
    ++liveManager().resurrectAdsCounter;
    ResurrectGame();
}

// Ends the run for good when no resurrection follows. An endless run goes through GameOverEndless,
// which may show a reward first; a level opens its dialog at once, with a progress of 0.
void RunnerGameController::ResurrectGameFailedOrCanceled() {
    unsubscribeResurrectionAdvert();
    unsubscribeLifePointsAdvert();
    if (AdsManager* ads = AdsManager::live()) ads->TryShowFullScreenAd(nullptr, false);
    setShown(ResurrectionDialog, false);
    currentGUIState = guiStates::gameOverMenu;
    if (Model::GAME_STATE == Model::GameStates::State_Endless) {
        start(GameOverEndless());
        return;
    }
    setShown(GameOverDialog, true);
    if (GameOverDialog)
        if (auto* score = GameOverDialog->getInChildren<ScoreDialogScript>(true))
            score->ShowScore(liveHero().currentScore, LevelWinTime(false),
                             static_cast<float>(liveHero().levelMeatsCollected), 0);
}

Routine RunnerGameController::GameOverEndless() {
    co_await nextFrame();
    const ScoreInfo info = liveHero().GameOverEndless(LevelTime());
    if (userControl) userControl->TurnOff();
    if (info.IsAnyReward() && winLevelReward) {
        showRewardPanels();
        winLevelReward->ShowReward(false, false, true);
        // DelayedGameOver stopped the clock, so it runs again for the second the panels are shown
        // and is stopped once more below.
        world().time().scale = 1;
        co_await seconds(1.0f);
    }
    if (winLevelReward) winLevelReward->object().setActive(false);
    world().time().scale = 0;
    setShown(GameOverDialog, true);
    if (GameOverDialog)
        if (auto* score = GameOverDialog->getInChildren<ScoreDialogScript>(true))
            score->ShowScore(liveHero().currentScore, LevelTime(), static_cast<float>(liveHero().levelMeatsCollected),
                             0);
}

void RunnerGameController::ResurrectGame() {
    if (loadingIndicator) loadingIndicator->object().setActive(false);
    // Ends the controller's waiting routines, so an EndGame or DelayedGameOver still under way
    // cannot open its dialog in the resumed run.
    stopAll();
    if (winLevelReward) winLevelReward->object().setActive(false);
    currentGUIState = guiStates::none;
    liveManager().ResumeOnlyMusic();
    // The spawner's reset treats the run as continued.
    GameManagerScript::IsResumedOrRessurect = true;
    // Pooled objects go back before the spawner is reset; the other way round, what ResetLevel
    // lays from the pool would be recycled too.
    ObjectPool::RecycleAll();
    setShown(ButtonPause, true);
    setShown(GameOverDialog, false);
    setShown(PauseDialog, false);
    setShown(WinDialog, false);
    if (mainCamera) camera().transform().setPosition(Constants::heroStandardInitialPosition);
    if (screenFader) screenFader->FadeToClearTopSprite();
    if (spawnerManager) {
        spawnerManager->object().setActive(true);
        spawnerManager->ResetLevel();
    }
    if (Object* enemy = chasingEnemy()) enemy->setActive(false);
    if (camera2dFollowScript) {
        camera2dFollowScript->setEnabled(true);
        camera2dFollowScript->SetFollowTarget(Camera2DFollow::FollowTarget::HERO);
        camera2dFollowScript->SetBaseCameraSize();
    }
    setShown(VSDialog, false);
    // Powers whose state is not off are sent into recharging; for the time slow, its button must
    // also be active in the scene.
    if (liveHero().toughSkinState != HeroGameState::PowerUpState::off) RechargeToughSkin();
    if (liveHero().timeSlowState != HeroGameState::PowerUpState::off && timeSlowPowerUp &&
        timeSlowPowerUp->object().activeInHierarchy())
        timeSlowPowerUp->startRecharging(15, 0);
    if (magnetScript) magnetScript->object().setActive(false);
    if (camera2dFollowScript) camera2dFollowScript->setFollowMode(Camera2DFollow::FollowModes::standard);
    if (userControl) userControl->TurnOn();
    setShown(ControlButtons, true);
    if (screenFader) screenFader->clearFade();
    world().time().scale = 1;
    if (uiScript) uiScript->ActiveUI(true);
    if (characterBehaviourScript) characterBehaviourScript->ResurrectCharacter();
    // Lowered only after ResetLevel and ResurrectCharacter, so both run with the flag set.
    GameManagerScript::IsResumedOrRessurect = false;
    if (uiScript) uiScript->RestartUI();
    SetControlsButtons();
    if (ButtonImmortality* immortality = world().findOfType<ButtonImmortality>()) immortality->TurnOffAura();
    if (bonusIconScript) bonusIconScript->ResetBonus();
    ReloadPowerUps();
    liveManager().PlayImmortalityLoop(false);
}

}  // namespace zarn
