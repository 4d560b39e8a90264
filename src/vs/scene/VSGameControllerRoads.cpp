// After the end screen: the win road (the run goes on, or a boss's level is recorded with its rewards, the
// score dialog or the chapter's comic) and the lose road (resurrection by extra life or advert, the game over).

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundNames.h"
#include "core/state/Constants.h"
#include "core/state/GameLevel.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "menus/cutscene/Cutscene.h"
#include "platform/animation/Animator.h"
#include "platform/content/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/RewardAds.h"
#include "progression/results/ScoreDialogScript.h"
#include "progression/results/WinLevelReward.h"
#include "runner/run/RunnerGameController.h"
#include "vs/scene/VSGameController.h"

namespace zarn {

namespace {

void showScore(const Ref<Object>& dialog, float time, int progress) {
    if (!dialog) return;
    dialog->setActive(true);
    const HeroGameState& hero = liveManager().heroGameState;
    if (auto* score = dialog->getInChildren<ScoreDialogScript>(true))
        score->ShowScore(hero.currentScore, time, static_cast<float>(hero.levelMeatsCollected), progress);
}

Object* mainCameraObject() {
    if (Object* tagged = World::current().findWithTag("MainCamera")) return tagged;
    Camera* camera = Camera::main();
    return camera ? &camera->object() : nullptr;
}

}  // namespace

// The win road -------------------------------------------------------------------------------------------------

void VSGameController::ShowWinPopup() {
    const bool lastStage = currentHero == 5;
    start(ShowWinImg(lastStage ? 1.0f : 0.0f));
    start(ShowPointsPopup(lastStage ? 0.5f : 1.5f));
    if (GameManagerScript::BOSS_VS != 0)
        start("ShowPopup", ShowPopup(PopupDialogs::Win, 3.5f));
    else
        start("GoToNextScene", GoToNextScene(Constants::GAME_SCENE_RUN, 2));
}

Routine VSGameController::ShowWinImg(float delay) {
    if (delay > 0) co_await seconds(delay);
    setShown(WinSign, true);
    play(EndImgContainer, "EndSignAnimation");
    co_await seconds(2);
    setShown(WinSign, false);
}

Routine VSGameController::ShowPointsPopup(float delay) {
    co_await seconds(delay);
    liveManager().StopMusic();
    liveManager().PlaySoundEffect(SoundNames::VSwin);
    if (winTextObject) winTextObject->send("show");
    co_await seconds(2);
    if (winTextObject) winTextObject->send("hide");
}

Routine VSGameController::GoToNextScene(std::string scene, float wait) {
    co_await seconds(wait);
    // The run's continuation flag stays set: the run goes on where it stopped.
    goToScene(scene);
}

Routine VSGameController::ShowPopup(PopupDialogs /*dialog*/, float wait) {
    co_await seconds(wait);
    const float time = RunnerGameController::LevelWinTime(true);
    setShown(ButtonPause, false);
    currentGUIState = guiStates::winMenu;
    winInfo = liveHero().Win(time, GameManagerScript::BOSS_VS != 0);
    isWinRecorded = true;
    Ref<Object> panels;
    if (winInfo.IsAnyReward()) {
        if (Object* original = world().assets().loadTemplate("WinLevelReward")) {
            Object& copy = instantiate(*original, mainCameraObject(), glm::vec3(0, 0, 99));
            panels = copy.self();
            if (auto* reward = copy.get<WinLevelReward>())
                reward->ShowReward(winInfo.completed, winInfo.perfect, winInfo.bestScore);
        } else {
            spdlog::error("VSGameController: no WinLevelReward");
        }
    }
    // The win and its rewards are kept at once: Back may leave the scene while the panels show.
    liveManager().SaveGame();
    if (panels) {
        co_await seconds(2.5f);
        destroy(panels);
    }
    if (currentGUIState == guiStates::inactive) {
        // The player has left already; the score still counts for the missions.
        liveHero().MissionScore();
        liveManager().SaveGame();
        co_return;
    }
    const GameLevel* level = liveManager().GetCurrentLevel();
    if (level && level->LevelNumber % 9 == 0) {
        showCutscene(static_cast<int>(std::ceil(GameManagerScript::CurrentLevelNumber / 9.0)) + 1);
    } else {
        showScore(WinDialog, time, winInfo.progress);
        liveHero().MissionScore();
    }
    liveManager().SaveGame();
}

void VSGameController::showCutscene(int chapter) {
    Object* camera = mainCameraObject();
    Object& holder = world().activeScene().create("CutScene");
    // On the world's plane in front of the camera, where the scene's fader lies too.
    if (camera) holder.setParent(camera, false);
    holder.transform().setLocalPosition(glm::vec3(0, 0, 10));
    holder.add<Cutscene>().ShowCutscene(chapter);
}

void VSGameController::EndCutscene() {
    // The level's win was recorded before the comic; only its score is shown now.
    showScore(WinDialog, RunnerGameController::LevelWinTime(true), winInfo.progress);
    liveHero().MissionScore();
    liveManager().SaveGame();
}

// The lose road ------------------------------------------------------------------------------------------------

void VSGameController::GameOverAction() {
    showScore(GameOverDialog, RunnerGameController::LevelWinTime(true), 0);
    if (AdsManager* ads = AdsManager::live()) ads->TryShowFullScreenAd(nullptr, false);
}

void VSGameController::ResurrectGame() { goToScene(Constants::GAME_SCENE_VS); }

void VSGameController::subscribeAdvert() {
    unsubscribeAdvert();
    adSuccess_ = RewardAds::OnOtherAdSuccess.subscribe(this, [this] { OnResurectAdSuccess(); });
    adFailure_ = RewardAds::OnOtherAdFailure.subscribe(this, [this] { OnResurectAdFailure(); });
}

void VSGameController::unsubscribeAdvert() {
    if (adSuccess_) RewardAds::OnOtherAdSuccess.unsubscribe(std::exchange(adSuccess_, 0));
    if (adFailure_) RewardAds::OnOtherAdFailure.unsubscribe(std::exchange(adFailure_, 0));
}

void VSGameController::OnResurectAdSuccess() {
    unsubscribeAdvert();
    ++liveManager().resurrectAdsCounter;
    ResurrectGame();
}

void VSGameController::OnResurectAdFailure() {
    // A video that failed or was skipped ends the fight with the game-over dialog.
    unsubscribeAdvert();
    setShown(ResurrectionDialog, false);
    currentGUIState = guiStates::gameOverMenu;
    GameOverAction();
}

// Leaving the scene ------------------------------------------------------------------------------------------

void VSGameController::RestartGame() {
    GameManagerScript::IsResumedOrRessurect = false;
    goToScene(Constants::GAME_SCENE_RUN);
}

void VSGameController::goToScene(const std::string& scene) {
    // The test switch keeps every change in this scene, so that fights repeat.
    const std::string target = isTest ? Constants::GAME_SCENE_VS : scene;
    if (fader)
        fader->goToNextScene(target);
    else
        spdlog::error("VSGameController: no fader to change to {}", target);
}

}  // namespace zarn
