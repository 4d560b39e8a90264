/*
 * Wakes, starts and runs the main menu: it finds the panels and buttons, sets the opening state,
 * has the play panel's tiles made and, each frame, either advances the settings slide or listens
 * for the Back key. The references gathered on waking are what the start step shows, hides and
 * measures, so waking must come first. `currentState` steers the frame: while it is `moving`,
 * `slide` pulls two margins towards the places that `destinationState` asks for, then writes the
 * final state itself. The small helpers at the end wrap sounds, dimming, scene changes and links
 * for the rest of the class.
 */
#include "menus/main/MainMenuGUIController.h"

#include <spdlog/spdlog.h>

#include <array>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/ui/Easing.h"
#include "core/ui/ScreenRelativePosition.h"
#include "menus/main/LevelsWidgetScript.h"
#include "menus/main/WorldsWidgetScript.h"
#include "platform/content/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/RewardAds.h"
#include "progression/currency/EnoughMeatsToBuy.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

void MainMenuGUIController::describe(Schema<MainMenuGUIController>& s) {
    s.field("outMenuMargin", &MainMenuGUIController::outMenuMargin)
        .field("slideSpeed", &MainMenuGUIController::slideSpeed)
        .field("isTest", &MainMenuGUIController::isTest);
    s.method("ButtonClick", &MainMenuGUIController::ButtonClick)
        .method("BackAction", &MainMenuGUIController::BackAction)
        .method("GetSwitchModeButtons", &MainMenuGUIController::GetSwitchModeButtons)
        .method("ShowTutorialGetFree", &MainMenuGUIController::ShowTutorialGetFree);
}

// Waking, entering and starting ---------------------------------------------------------------------------------

void MainMenuGUIController::onCreate() {
    ensureGameManager();
    if (CoreServices::exists()) CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    Instance = this;
    currentState = guiStates::startMenu;

    Object& o = object();
    MenuPlay = o.child("MenuPlay");
    MenuSettings = o.child("MenuSettings");
    MenuStart = o.child("MenuStart");
    ExitDialog = o.child("ExitDialog");
    AboutObject = o.child("AboutObject");
    ButtonBack = o.child("ButtonBack");
    playEndless = o.child("MenuPlay/SwitchModeButtons/PlayEndless");
    levelTable = o.child("MenuPlay/LevelsLayout");
    switchModeButtons = o.child("MenuPlay/SwitchModeButtons");
    storyModeButton = o.child("MenuPlay/SwitchModeButtons/StoryMode");
    endlessModeButton = o.child("MenuPlay/SwitchModeButtons/EndlessMode");
    stageTable = o.child("MenuPlay/StagesLayout");
    Buttons = o.child("Btns/Buttons");
    SocialButtons = o.child("Btns/Social");
    Buttons_right = o.child("Buttons_right");
    MediaButtons = o.child("MediaButtons");
    ChangeStageButtons = o.child("MenuPlay/goToStageButtons");
    adsButton = o.child("AdsButton/getFree");
    attention_1 = o.child("Buttons_right/CaveButton/attention_1");
    attention_2 = o.child("Btns/Buttons/CaveButton/attention_2");
    attention_3 = o.child("Btns/Buttons/ScoreButton/attention_3");
    attention_4 = o.child("Buttons_right/ScoreButton/attention_4");
    // The fader and the currency bar are not children of this object, so they are looked up in the
    // whole world and stay empty when the scene has none; the fade helpers test for that.
    if (Object* fader = world().find("ScreenFader")) screenFader = fader->get<ScreenFaderController>();
    if (Object* bar = world().find("PointsFieldsManager")) pointsManager = bar->get<PointsManager>();

    rewardAds = &RewardAds::instance();
    // The icon is handed over before the readiness check, and `onStart` later hides it through
    // this same field.
    rewardAds->iconObject = adsButton;
    rewardAds->CheckIsMenuAdsReady();
    liveManager().InitMissionsManager();
}

void MainMenuGUIController::onEnable() {
    liveManager().ResumeAllSounds();
    liveManager().PlayInTimeMusic(SoundNames::menuMusic_1, Constants::musicMarkers1[1]);
    // May set `RateDialog`, which `onStart` tests before it clears the dimming.
    checkPopupsToDisplay();
}

void MainMenuGUIController::onStart() {
    if (rewardAds) setShown(rewardAds->iconObject, false);
    // With these five hidden, the start panel is the one left on view, matching the `startMenu`
    // state set on waking.
    for (const Ref<Object>& hidden : {MenuSettings, ExitDialog, ButtonBack, MenuPlay, AboutObject})
        setShown(hidden, false);
    setShown(MenuStart, true);
    // The rate popup of this entry keeps its dimming.
    if (!RateDialog) clearFade();

    // Test mode completes every level with three canines and adds 600 to both meat counts, so 50
    // in hand becomes 650. It has to run before `loadStage` below, because the tiles are made from
    // this level table.
    if (isTest) {
        HeroGameState& hero = liveManager().heroGameState;
        for (GameLevel& level : liveManager().gameLevels.gameLevelsArray) {
            level.LevelStatus = GameLevel::LevelStatuses::Completed;
            level.levelProgress = GameLevel::LevelProgress::ThreeCanine;
        }
        hero.totalMeatsCollected += 600;
        hero.setCurrentMeatsCollected(hero.CurrentMeatsCollected() + 600);
    }

    // The margins the two panels have now are remembered as their on-screen places; `slide` brings
    // them back to these values, so they must be read before anything moves the panels.
    if (MenuStart) startMenuPosition = MenuStart->get<ScreenRelativePosition>();
    if (MenuSettings) settingsMenuPosition = MenuSettings->get<ScreenRelativePosition>();
    if (startMenuPosition) {
        startMenuPosition->enabledWhilePlaying = true;
        inMenuStartMargin = startMenuPosition->verticalMargin;
    }
    if (settingsMenuPosition) {
        settingsMenuPosition->enabledWhilePlaying = true;
        inMenuSettingsMargin = settingsMenuPosition->verticalMargin;
    }

    // Inside the still hidden play panel the stages are made ready to show first, with the level
    // grid and the mode switch off.
    setShown(levelTable, false);
    setShown(stageTable, true);
    setShown(switchModeButtons, false);

    if (MenuPlay) {
        if (auto* stagesWidget = MenuPlay->get<WorldsWidgetScript>()) {
            // Makes the stage tiles and, through the levels widget, the level tiles too. The stage
            // list, the completed flag and the tile map read below are filled by this call, so it
            // must stay ahead of them.
            stagesWidget->loadStage();
            stages = stagesWidget->getStages();
            if (stagesWidget->isCompleted()) {
                isCompleted = true;
                enableOutroButton();
            }
        }
        // This copies the map, so a tile added to the widget afterwards would not appear in
        // `levels`.
        if (auto* levelTiles = MenuPlay->get<LevelsWidgetScript>()) levels = levelTiles->getLevels();
    }
    // From here on `ButtonClick` accepts the ordinary buttons; before this, only the four in the
    // `always` list respond.
    isAcitve = true;

    // A stage left on the game manager takes precedence over `whatStage`, and its level grid is
    // opened straight away; `none` leaves the menu on its start panel.
    if (liveManager().openStage != stagesEnum::none) whatStage = liveManager().openStage;
    if (whatStage != stagesEnum::none) showLevel(whatStage);
    if (liveManager().previouslyLoadedScene == Constants::GAME_SCENE_INTRO) showMedia();
    if (liveManager().isMediaOpened) {
        // Cleared as it is used, so that a later visit does not open the media panel on account of
        // the same flag.
        liveManager().isMediaOpened = false;
        showMedia();
    }
    // The cave buttons sparkle while an upgrade there is affordable.
    const bool upgrade = EnoughMeatsToBuy(liveManager().heroGameState).checkForAll();
    setShown(attention_1, upgrade);
    setShown(attention_2, upgrade);
}

void MainMenuGUIController::onFrame() {
    // The Back key is not read during a slide, so it cannot start a second change of panel before
    // the first has settled.
    if (currentState == guiStates::moving) {
        slide();
        return;
    }
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) BackAction();
}

// Moves both panels one frame closer to their targets with `smoothDamp`. The two velocities live
// in fields because the damping carries on from the previous frame's speed. `slideSpeed` is a
// smoothing time, so a larger value makes the slide slower.
void MainMenuGUIController::slide() {
    ScreenRelativePosition* start = startMenuPosition.tryGet();
    ScreenRelativePosition* settings = settingsMenuPosition.tryGet();
    // Without both position components there is nothing to animate, so the state jumps to its
    // destination instead of staying in `moving`, where the Back key is ignored.
    if (!start || !settings) {
        currentState = destinationState;
        return;
    }
    const float dt = world().time().delta;
    if (destinationState == guiStates::settingsMenu) {
        start->verticalMargin = smoothDamp(start->verticalMargin, outMenuMargin, currentVelocity, slideSpeed, dt);
        settings->verticalMargin =
            smoothDamp(settings->verticalMargin, inMenuSettingsMargin, currentVelocity2, slideSpeed, dt);
        // The damping only creeps up on its target, so the slide ends once the start panel is
        // within 0.03 of it: with the default -20, between -20.03 and -19.97. That panel alone
        // decides; the settings panel is snapped into place along with it.
        if (std::abs(start->verticalMargin - outMenuMargin) < 0.03f) {
            start->verticalMargin = outMenuMargin;
            settings->verticalMargin = inMenuSettingsMargin;
            currentState = guiStates::settingsMenu;
            // Hidden only now, since the panel has to stay visible while it slides out.
            setShown(MenuStart, false);
        }
    } else {
        // Every destination other than `settingsMenu` takes this branch and ends in `startMenu`.
        start->verticalMargin = smoothDamp(start->verticalMargin, inMenuStartMargin, currentVelocity, slideSpeed, dt);
        settings->verticalMargin =
            smoothDamp(settings->verticalMargin, outMenuMargin, currentVelocity2, slideSpeed, dt);
        clearFade();
        if (std::abs(start->verticalMargin - inMenuStartMargin) < 0.03f) {
            start->verticalMargin = inMenuStartMargin;
            settings->verticalMargin = outMenuMargin;
            currentState = guiStates::startMenu;
            // Runs once per closing of the settings, on the frame the slide arrives, because the
            // state has just left `moving`.
            liveManager().SaveSettings();
            setShown(MenuSettings, false);
        }
    }
}

Object* MainMenuGUIController::GetSwitchModeButtons() {
    // Keeps its own reference apart from the one `onCreate` fills, so it can answer callers before
    // then; while the reference is empty, each call looks again.
    if (!switchModeButtons_) switchModeButtons_ = object().child("MenuPlay/SwitchModeButtons");
    return switchModeButtons_.tryGet();
}

void MainMenuGUIController::ShowTutorialGetFree() {
    Settings& settings = liveManager().settings;
    if (settings.isAdsButtonTutorialShow) return;
    // Set before the template is loaded, so a missing template logs its error once and is not
    // tried again at each call.
    settings.isAdsButtonTutorialShow = true;
    if (Object* hint = world().assets().loadTemplate("TutorialsPrefab/AdsButtonTutorial"))
        adsButtonTutorial = instantiate(*hint).self();
    else
        spdlog::error("MainMenuGUIController: no template TutorialsPrefab/AdsButtonTutorial");
}

// Small helpers -------------------------------------------------------------------------------------------------

void MainMenuGUIController::fadeTo(const char* scene) {
    // The fader performs the scene change itself, so with no fader in the scene this call does
    // nothing.
    if (screenFader) screenFader->goToNextScene(scene);
}

void MainMenuGUIController::click() { liveManager().PlaySoundEffect(SoundNames::BtnClickSound); }

void MainMenuGUIController::lockedClick() { liveManager().PlaySoundEffect(SoundNames::BtnClickDisable); }

void MainMenuGUIController::setFade(float alpha) {
    if (screenFader) screenFader->setFade(alpha);
}

void MainMenuGUIController::clearFade() {
    if (screenFader) screenFader->clearFade();
}

void MainMenuGUIController::openLink(const char* key) {
    if (!CoreServices::exists()) return;
    SystemServices& system = CoreServices::current().system;
    // `key` is a name in the address table, such as "RatingPage", and not an address.
    system.links.open(system.addresses.get(key));
}

}  // namespace zarn
