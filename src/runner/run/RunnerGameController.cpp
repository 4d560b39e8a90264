/*
 * Drives a run's scene: onCreate gets a level, finds the scene's objects and takes the game mode
 * from the level's spawner; onEnable then starts the run or shows a tutorial first, whose routine
 * ends in RestartGame. RestartGame puts the scene back to a run's start and tells a fresh start
 * from a continued one by GameManagerScript::IsResumedOrRessurect, which it reads first and clears
 * near its end. During play onFrame eases the time scale and the camera size towards goals that
 * setTimeSpeed and CameraZoom store.
 */
#include "runner/run/RunnerGameController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CoreServices.h"
#include "core/input/ControlsSwitchDialog.h"
#include "core/input/IndependentTime.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundNames.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/state/Model.h"
#include "core/state/TutorialClosing.h"
#include "core/ui/Easing.h"
#include "core/ui/ObjectPool.h"
#include "platform/content/Assets.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/RewardAds.h"
#include "progression/results/WinLevelReward.h"
#include "runner/camera/Camera2DFollow.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/hero/Platformer2DUserControl.h"
#include "runner/hud/UIScript.h"
#include "runner/level/EndlessLevelsPatterns.h"
#include "runner/level/SpawnerManager.h"
#include "runner/pickups/BonusIconScript.h"
#include "runner/pickups/ButtonImmortality.h"
#include "runner/pickups/MagnetScript.h"
#include "runner/pickups/PowerUpClick.h"
#include "runner/run/RunLayers.h"

namespace zarn {

void RunnerGameController::describe(Schema<RunnerGameController>& s) {
    s.field("toughPowerUp", &RunnerGameController::toughPowerUp)
        .field("doubleJumpPowerUp", &RunnerGameController::doubleJumpPowerUp)
        .field("timeSlowPowerUp", &RunnerGameController::timeSlowPowerUp)
        .field("ControlButtons", &RunnerGameController::ControlButtons)
        .field("backgroundDay", &RunnerGameController::backgroundDay)
        .field("backgroundNight", &RunnerGameController::backgroundNight);
    s.method("RestartGame", &RunnerGameController::RestartGame)
        .method("PauseGame", &RunnerGameController::PauseGame)
        .method("EnterEndlessPlatform", &RunnerGameController::EnterEndlessPlatform)
        .method("StartCutSceneChase", &RunnerGameController::StartCutSceneChase)
        .method("startSlowMotionVS", &RunnerGameController::startSlowMotionVS);
}

// Searches the scene on each call and gives null with no world or no controller in it, so callers
// must test the result.
RunnerGameController* RunnerGameController::find() {
    return World::exists() ? World::current().findOfType<RunnerGameController>() : nullptr;
}

// Needs mainCamera to be set, since it is dereferenced without a test; findSceneObjects and
// LoadBackground check it before they come here.
Object& RunnerGameController::camera() { return mainCamera->object(); }

// Creation ----------------------------------------------------------------------------------------------------

void RunnerGameController::onCreate() {
    afterAwake = true;
    if (Physics::exists()) RunLayers::apply(Physics::current());
    ensureGameManager();
    // A level placed in the scene by hand decides the level number; otherwise the mode and the number do.
    if (SpawnerManager* placed = world().findOfType<SpawnerManager>()) {
        GameManagerScript::CurrentLevelNumber = placed->levelNo;
        spawnerManager = placed;
    } else if (Model::GAME_STATE == Model::GameStates::State_Endless) {
        GameManagerScript::CurrentLevelNumber = 1;
        LoadEndlessLevel(1);
    } else {
        LoadLevel(GameManagerScript::CurrentLevelNumber);
    }
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    Instance = this;
    findSceneObjects();
    // The level's template decides between standard, chase, escape and endless, not the menu.
    if (spawnerManager) Model::GAME_STATE = spawnerManager->initialGameState;
    // Read only after the level has had its say, so it holds the level's mode and not the menu's;
    // LoadBackground below also branches on that mode and has to come after it.
    levelGameState = Model::GAME_STATE;
    LoadBackground();

    // Picked by the hero's level at creation: an unbeatableSprinterLevel of 2 asks for
    // PatternCollectMeat2.
    patternCollectMeat = TemplateRef{world().assets().loadTemplate("Patterns/PatternsCollectMeat/PatternCollectMeat" +
                                                                   std::to_string(liveHero().unbeatableSprinterLevel))};
    patternsFearlessKiller.clear();
    for (const std::string& path : world().assets().list("Patterns/PatternsFearlessKiller", ".xml"))
        if (Object* pattern = world().assets().loadTemplate(path))
            patternsFearlessKiller.push_back(TemplateRef{pattern});
    toughSkinFX = ObjectPool::findPrefabByName("ToughSkinFX");
    bonusIconScript = object().getInChildren<BonusIconScript>(true);
    PowerUpButtons = object().child("PowerUpButtons");
    UIobject = object().child("UI");
    if (Object* loading = object().child("loading")) {
        loadingIndicator = loading->get<LoadingIndicator>();
        loading->setActive(false);
    }
    rewardAds = &RewardAds::instance();
    liveManager().InitMissionsManager();
}

// Order matters in here: the camera comes before WinLevelReward and Camera2DFollow, which are
// looked up on it, and the character before its user control. The dialogs go by exact child names,
// so a rename in content breaks the lookup.
void RunnerGameController::findSceneObjects() {
    GameOverDialog = object().child("GameOverDialog");
    PauseDialog = object().child("PauseDialog");
    WinDialog = object().child("WinDialog");
    SettingsDialog = object().child("SettingsDialog");
    VSDialog = object().child("VSDialog");
    ResurrectionDialog = object().child("ResurrectionDialog");
    ButtonPause = object().child("ButtonPause");
    // Cameras take the main role only once enabled, after every object's creation: the tag finds it now.
    if (Object* tagged = world().findWithTag("MainCamera")) mainCamera = tagged->get<Camera>();
    if (!mainCamera) mainCamera = Camera::main();
    if (mainCamera) winLevelReward = camera().getInChildren<WinLevelReward>(true);
    PowerUpDialog = object().child("PowerUpBuyDialoginGame");
    uiScript = object().getInChildren<UIScript>(true);
    characterBehaviourScript = CharacterBehaviourScript::Instance();
    if (Object* fader = world().find("ScreenFader")) screenFader = fader->get<ScreenFaderController>();
    if (mainCamera) camera2dFollowScript = camera().get<Camera2DFollow>();
    if (characterBehaviourScript) userControl = characterBehaviourScript->object().get<Platformer2DUserControl>();
}

void RunnerGameController::LoadLevel(int level) {
    Assets& assets = world().assets();
    Object* copy = nullptr;
    if (Object* found = assets.loadTemplate("Levels/Level" + std::to_string(level))) {
        copy = &instantiate(*found);
        copy->setName("ObjectSpawner");
    } else {
        // A level that does not load falls back to Level0; if that does not load either, copy
        // stays null and so does spawnerManager, which is why other methods test it before use.
        spdlog::error("Failed to load level:{}", level);
        spdlog::error("Trying to load Default Level:");
        if (Object* fallback = assets.loadTemplate("Levels/Level0"))
            copy = &instantiate(*fallback, nullptr, fallback->transform().localPosition());
        else
            spdlog::error("Failed to load Default Level");
    }
    spawnerManager = copy ? copy->get<SpawnerManager>() : nullptr;
}

// The endless level is made of two assets: the spawner is instantiated, while the patterns for a
// level number are only read from a template and handed to it.
void RunnerGameController::LoadEndlessLevel(int level) {
    spdlog::info("endlessloaded {}", level);
    Object* spawner = world().assets().loadTemplate("EndlessLevels/EndlessSpawner");
    if (!spawner) {
        spdlog::error("script: RunnerGameController/LoadEndlessLevel(), error loading endless level");
        return;
    }
    spawnerManager = instantiate(*spawner).get<SpawnerManager>();
    LoadEndlessPatterns(level);
}

void RunnerGameController::LoadEndlessPatterns(int level) {
    spdlog::info("LoadEndlessPatterns {}", level);
    Object* asset = world().assets().loadTemplate("EndlessLevels/Level" + std::to_string(level));
    const EndlessLevelsPatterns* patterns = asset ? asset->get<EndlessLevelsPatterns>() : nullptr;
    if (!patterns || !spawnerManager) {
        spdlog::error("script: RunnerGameController/LoadEndlessPatterns(), error loading endless level patterns");
        return;
    }
    spawnerManager->patternsArray = patterns->patternsArray;
}

void RunnerGameController::LoadBackground() {
    if (!spawnerManager || !mainCamera) return;
    // Outside endless mode nine levels share a background: levelNo 1 to 9 give index 0, 10 gives
    // 1, and from 55 on the index stays at 6.
    int index = 0;
    if (Model::GAME_STATE == Model::GameStates::State_Endless) {
        Random& random = CoreServices::current().system.gameRandom;
        spawnerManager->day = random.range(0.0f, 1.0f) > 0.5f;
        index = random.range(0, 7);
    } else {
        // Integer division truncates towards zero, so a level 0 template still shows the first world.
        index = std::clamp((spawnerManager->levelNo - 1) / 9, 0, 6);
    }
    const bool day = spawnerManager->day;
    mainCamera->background = day ? backgroundDay : backgroundNight;
    const std::string path =
        std::string("Backgrounds/") + (day ? "Day" : "Night") + BackgroundsNames.at(static_cast<size_t>(index));
    Object* background = world().assets().loadTemplate(path);
    if (!background) {
        spdlog::error("no background {}", path);
        return;
    }
    // Where the template places it (a background stands where the run's camera starts), half a unit up, then hung
    // on the camera where it is.
    Object& copy = instantiate(*background, nullptr, background->transform().localPosition(),
                               background->transform().localRotation());
    copy.transform().setPosition(copy.transform().position() + glm::vec3(0, 0.5f, 0));
    copy.setParent(&camera(), true);
}

// Enabling, the first-run controls and tutorials -----------------------------------------------------------

void RunnerGameController::onEnable() {
    const bool levelNamesNoTutorial = !spawnerManager || !spawnerManager->TutorialPrefab;
    GameLevel* level = liveManager().GetCurrentLevel();
    // The run starts at once only when the controls were shown before and no tutorial is due: none
    // is set, the run is a continued one, or it was seen already. Otherwise ShowTutorial decides
    // between controls and tutorial.
    if (liveHero().tutorialNewControlsDisplayed &&
        (levelNamesNoTutorial || GameManagerScript::IsResumedOrRessurect || (level && level->tutorialShowed)))
        RestartGame();
    else
        ShowTutorial(nullptr);
}

// Marks the tutorial as seen and saves before it is watched, so leaving halfway does not bring it
// back at the next onEnable. With no current level there is nothing to mark, but the save still
// happens.
void RunnerGameController::hideRunForTutorial() {
    if (camera2dFollowScript) camera2dFollowScript->setEnabled(false);
    if (spawnerManager) spawnerManager->object().setActive(false);
    if (GameLevel* level = liveManager().GetCurrentLevel()) level->tutorialShowed = true;
    liveManager().SaveGame();
    if (characterBehaviourScript) characterBehaviourScript->object().setActive(false);
    if (Object* enemy = chasingEnemy()) enemy->setActive(false);
    setShown(ButtonPause, false);
    setShown(UIobject, false);
}

// Undoes only part of hideRunForTutorial: the calling routines bring back the pause button, and
// RestartGame the UI, the spawner and the camera's following.
void RunnerGameController::showRunAfterTutorial() {
    Instance = this;
    if (characterBehaviourScript) characterBehaviourScript->object().setActive(true);
    if (Object* enemy = chasingEnemy()) enemy->setActive(true);
}

Object* RunnerGameController::chasingEnemy() const {
    return spawnerManager ? spawnerManager->chasingEnemyObject() : nullptr;
}

void RunnerGameController::ShowTutorial(Object* tutorial) {
    hideRunForTutorial();
    TutorialClosing::automaticCloseTutorial = true;
    if (!liveHero().tutorialNewControlsDisplayed) {
        // The very first run shows the controls instead; the level's tutorial counts as seen all the same.
        start(firstRunControls());
        return;
    }
    Object* shown = tutorial ? tutorial : (spawnerManager ? spawnerManager->TutorialPrefab.get() : nullptr);
    if (!shown) {
        RestartGame();
        return;
    }
    Object& copy = instantiate(*shown, &camera(), glm::vec3(0, 0, 100));
    start(WaitForTutotrial(copy.self()));
}

Routine RunnerGameController::firstRunControls() {
    setShown(ControlButtons, false);
    setShown(PowerUpButtons, false);
    hideRunForTutorial();
    // Saved before the dialog opens, so the controls are not shown again even if the game is
    // closed while the dialog is up.
    liveHero().tutorialNewControlsDisplayed = true;
    liveManager().SaveHero();
    // The loop below waits by frames and not by game seconds, so it goes on while the game stands
    // still. For a fresh run RestartGame sets the scale anew.
    world().time().scale = 0;
    if (screenFader) screenFader->clearFade();
    Ref<Object> dialog = instantiate(world().assets().requireTemplate("ControlsSwitchDialog")).self();
    while (dialog && !dialog->destroyed()) co_await nextFrame();
    showRunAfterTutorial();
    // Closing the dialog brought the settings dialog back, as it does from the pause menu; not here.
    setShown(SettingsDialog, false);
    setShown(ControlButtons, true);
    setShown(PowerUpButtons, true);
    setShown(ButtonPause, true);
    // Comes last, after the buttons are back, because RestartGame begins by stopping the
    // component's routines, and this is one of them.
    RestartGame();
}

// The wait ends when the copy is destroyed or merely deactivated, so a tutorial may close itself
// either way.
Routine RunnerGameController::WaitForTutotrial(Ref<Object> copy) {
    setShown(ControlButtons, false);
    setShown(PowerUpButtons, false);
    while (copy && copy->activeInHierarchy()) co_await nextFrame();
    showRunAfterTutorial();
    setShown(ControlButtons, true);
    setShown(PowerUpButtons, true);
    setShown(ButtonPause, true);
    RestartGame();
}

// A run's start -------------------------------------------------------------------------------------------

void RunnerGameController::RestartGame() {
    // Copied at the top because it steers the branch further down; the flag itself is cleared
    // before the method ends, so the next restart is a fresh one unless it is raised again.
    const bool continued = GameManagerScript::IsResumedOrRessurect;
    // Ends a CheckIfRunEnd left from an earlier start; otherwise two of them could run side by
    // side once the switch below starts another.
    stopAll();
    setShown(winLevelReward ? winLevelReward->object().self() : Ref<Object>{}, false);
    currentGUIState = guiStates::none;

    liveManager().PlayRandomStartMusic(SoundNames::runnerSceneMusic_1);
    liveManager().PlayImmortalityLoop(false);
    ObjectPool::RecycleAll();
    isGUIActive = true;
    setShown(UIobject, true);
    specialPlatfrom = false;
    if (screenFader) {
        screenFader->setFade(0);
        screenFader->FadeToClearTopSprite();
    }
    // An endless run that had moved on goes back to the first patterns, and the spawner gets them
    // before its ResetLevel is called.
    if (Model::GAME_STATE == Model::GameStates::State_Endless && GameManagerScript::CurrentLevelNumber != 1) {
        GameManagerScript::CurrentLevelNumber = 1;
        LoadEndlessPatterns(1);
    }
    if (spawnerManager) {
        spawnerManager->object().setActive(true);
        spawnerManager->ResetLevel();
    }
    if (camera2dFollowScript) {
        camera2dFollowScript->setEnabled(true);
        camera2dFollowScript->SetFollowTarget(Camera2DFollow::FollowTarget::HERO);
        camera2dFollowScript->SetBaseCameraSize();
    }
    setShown(VSDialog, false);
    liveHero().SetScoreBoosterActive(false);
    if (magnetScript) magnetScript->object().setActive(false);

    // Chase and escape turn the hero's control off here and leave CheckIfRunEnd to turn it on; the
    // other modes hand over control at once.
    switch (Model::GAME_STATE) {
        case Model::GameStates::State_Escape:
        case Model::GameStates::State_Chase:
            if (camera2dFollowScript)
                camera2dFollowScript->setFollowMode(Model::GAME_STATE == Model::GameStates::State_Escape
                                                        ? Camera2DFollow::FollowModes::escaping
                                                        : Camera2DFollow::FollowModes::chasing);
            if (userControl) userControl->TurnOff();
            start(CheckIfRunEnd());
            break;
        default:
            if (camera2dFollowScript) camera2dFollowScript->setFollowMode(Camera2DFollow::FollowModes::standard);
            if (userControl) userControl->TurnOn();
            break;
    }

    if (continued) {
        // Adds the time passed since vsStartTime: with vsStartTime 40 and the clock at 55, vsTime
        // grows by 15, which LevelTime() then leaves out.
        vsTime += static_cast<float>(world().time().time) - vsStartTime;
        liveHero().ResetLevelBetweenBigBossFight();
    } else {
        liveManager().EventRestartGame();
        winLevelEndTime = 0;
        if (AdsManager* ads = AdsManager::live()) ads->TryShowFullScreenAd(nullptr, false);
        liveHero().increaseAdCounter();
        liveHero().ResetLevel();
        toughChargeSkinValue = 0;
        timeChargeSlowValue = 0;
        liveManager().vsFinalBossFightCounter = 0;
        liveManager().resurrectAdsCounter = 0;
        // A use bought in this run's offer dialog is for this run: the drop comes first.
        for (int* count : {&liveHero().doubleJumpCount, &liveHero().timeSlowCount, &liveHero().toughSkinCount})
            *count = std::max(*count - 1, 0);
        // The offer is shown with the game frozen, so the scale hangs on whether the dialog
        // opened. A continued run does not pass here and keeps the scale it came with.
        world().time().scale = ShowPowerUpDialog() ? 0.0f : 1.0f;
        vsTime = 0;
        vsStartTime = 0;
        startTime = static_cast<float>(world().time().time);
        BonusCollectScript::HeartSpawned = false;
    }

    if (characterBehaviourScript) characterBehaviourScript->RestartCharacter();
    if (uiScript) uiScript->ActiveUI(true);
    // RestartCharacter and ActiveUI run with the flag still as it was at the start, RestartUI with
    // it cleared; moving this line would change what code called by them finds in the flag.
    GameManagerScript::IsResumedOrRessurect = false;
    if (uiScript) uiScript->RestartUI();

    setShown(ControlButtons, true);
    if (ButtonImmortality* immortality = world().findOfType<ButtonImmortality>()) immortality->TurnOffAura();
    SetControlsButtons();
    if (bonusIconScript) bonusIconScript->ResetBonus();
    ReloadPowerUps();
}

Routine RunnerGameController::CheckIfRunEnd() {
    // Chase and escape levels start with the hero held until the camera has run far enough into the level.
    constexpr float lockEndX = 3.7249994f;
    // Tests after waiting, so control stays off for at least 0.2 seconds of game time, and then in
    // steps of 0.2 until the camera reaches lockEndX.
    do co_await seconds(0.2f);
    while (camera().transform().position().x < lockEndX);
    setShown(ControlButtons, true);
    if (userControl) userControl->TurnOn();
    if (spawnerManager) spawnerManager->EnemyRunEnd();
    if (camera2dFollowScript) camera2dFollowScript->returnToFollowMode(Camera2DFollow::FollowModes::standard);
}

void RunnerGameController::SetControlsButtons() {
    if (!ControlButtons) return;
    const Settings::ControlsModes mode = liveManager().settings.controlsMode;
    int index = 0;
    // Buttons are picked by their position among the children, so reordering them in content
    // changes the result: Standard shows them all, ScreenClick those from index 2 on, and another
    // mode only index 2.
    for (const auto& child : ControlButtons->children()) {
        bool shown = true;
        if (mode == Settings::ControlsModes::ScreenClick)
            shown = index >= 2;
        else if (mode != Settings::ControlsModes::Standard)
            shown = index == 2;
        child->setActive(shown);
        ++index;
    }
}

// The run clock, easing and the frame --------------------------------------------------------------------------

float RunnerGameController::LevelTime() {
    // With the clock at 100, a start at 30 and vsTime 15, the result is 55 seconds.
    return static_cast<float>(World::current().time().time) - startTime - vsTime;
}

bool RunnerGameController::IsRunGoing() const {
    const GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager || manager->heroGameState.currentState != HeroGameState::HeroStates::alive) return false;
    // The listed states stop the run; one not listed counts as running, so a new state that halts
    // the run has to be added here.
    switch (currentGUIState) {
        case guiStates::inactive:
        case guiStates::winMenu:
        case guiStates::gameOverMenu:
        case guiStates::resurrectionMenu: return false;
        default: return true;
    }
}

Object* RunnerGameController::GetPauseDialog() {
    if (!PauseDialog) PauseDialog = object().child("PauseDialog");
    return PauseDialog.tryGet();
}

void RunnerGameController::SetPauseDialogActive(bool active) {
    if (Object* dialog = GetPauseDialog()) dialog->setActive(active);
}

// Only stores the goal; onFrame moves the scale there, and a second call before it arrives just
// replaces the goal.
void RunnerGameController::setTimeSpeed(float value) {
    isTimeChange = true;
    targetTimeScale = value;
}

void RunnerGameController::CameraZoom(float value) {
    isCameraChange = true;
    targetCameraScale = value;
}

void RunnerGameController::onFrame() {
    float& scale = world().time().scale;
    if (isTimeChange) {
        // Steps by IndependentTime and not by the world's own delta, since the scale being changed
        // is the world's. Going from 1 to 0.2 at 2 a second, the easing ends within 0.1 of the
        // goal, after about 0.35 seconds.
        scale = moveTowards(scale, targetTimeScale, 2 * IndependentTime::deltaTime);
        if (std::abs(scale - targetTimeScale) < 0.1f) {
            isTimeChange = false;
            // In State_VS the end of the slowdown sets off the zoom, whose own end below loads the
            // VS scene: one chain started by a single setTimeSpeed.
            if (Model::GAME_STATE == Model::GameStates::State_VS) CameraZoom(3.5f);
        }
    }
    if (isCameraChange && mainCamera) {
        mainCamera->size = moveTowards(mainCamera->size, targetCameraScale, 0.3f * IndependentTime::deltaTime);
        if (std::abs(mainCamera->size - targetCameraScale) < 0.1f) {
            isCameraChange = false;
            if (Model::GAME_STATE == Model::GameStates::State_VS) {
                scale = 0;
                world().loadScene(Constants::GAME_SCENE_VS);
            }
        }
    }
    if (Input::current().keyUp(KeyCode::Escape)) BackAction();
}

void RunnerGameController::onDisable() {
    GUIController::onDisable();
    if (GameManagerScript::Instance()) liveManager().PlayImmortalityLoop(false);
    // Drops both advert subscriptions, so an answer that comes after the controller is disabled
    // does not reach it.
    unsubscribeResurrectionAdvert();
    unsubscribeLifePointsAdvert();
}

}  // namespace zarn
