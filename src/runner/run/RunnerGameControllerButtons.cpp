// The run's buttons and the Back key, pause and settings, and the in-run power-ups and bonuses.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/input/ControlsSwitchDialog.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundNames.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/state/Model.h"
#include "core/ui/ObjectPool.h"
#include "platform/content/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/RewardAds.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/hud/UIScript.h"
#include "runner/level/SpawnerManager.h"
#include "runner/pickups/BonusIconScript.h"
#include "runner/pickups/MagnetScript.h"
#include "runner/pickups/PowerUpClick.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

namespace {

/// Seconds a power-up takes to fill from `percent` charged, of a full charge's 15 s.
float timeToFull(float percent) { return (1 - percent / 100) * 15; }

}  // namespace

// The button table ------------------------------------------------------------------------------------------

void RunnerGameController::ButtonClick(std::string name) {
    // Leaving for the menu clears this flag, so later clicks, and Back presses that BackAction
    // turns into clicks, cannot ask for a second scene change.
    if (!isGUIActive) return;
    // This test and the next match part of the name, so a button name with a prefix or suffix
    // still counts. The remaining names must match exactly.
    if (name.find("CloseControlsDialog") != std::string::npos) {
        Instance = this;
        if (screenFader) screenFader->setFade(0.75f);
        // The same four objects that ShowControlsDialog hides; a change to one list needs the same
        // change in the other.
        for (const Ref<Object>& shown : {SettingsDialog, ControlButtons, ButtonPause, PowerUpButtons})
            setShown(shown, true);
        // Showing the group again does not decide which power-ups the hero may use, so each button
        // is set anew here.
        ReloadPowerUps();
        SetControlsButtons();
    } else if (name.find("ChooseControls") != std::string::npos) {
        ShowControlsDialog();
    } else if (name == "RepeatLevel") {
        // The old run is cleared in order before a new one begins: spawner off, pooled objects
        // recycled, dialogs hidden, camera back at the start. The state is set before RestartGame,
        // and the hero is restarted last.
        liveManager().ResumeOnlyMusic();
        if (screenFader) screenFader->clearFade();
        if (spawnerManager) spawnerManager->object().setActive(false);
        ObjectPool::RecycleAll();
        setShown(ButtonPause, true);
        for (const Ref<Object>& hidden : {GameOverDialog, PauseDialog, WinDialog}) setShown(hidden, false);
        if (mainCamera) camera().transform().setPosition(Constants::heroStandardInitialPosition);
        // A fresh run takes the level's own mode again, even after the boss cut scene had made it inactive.
        Model::GAME_STATE = levelGameState;
        RestartGame();
        if (characterBehaviourScript) characterBehaviourScript->RestartCharacter();
    } else if (name == "MenuLevels" || name == "NextLevel") {
        // Both names do the same: the player goes through the cave scene if newVekkUnlocked is
        // set, or else to the main menu. The next level is not loaded from here.
        isGUIActive = false;
        liveManager().previouslyLoadedScene = Constants::GAME_SCENE_RUN;
        if (screenFader)
            screenFader->goToNextScene(liveHero().newVekkUnlocked ? Constants::GAME_SCENE_CAVE
                                                                  : Constants::GAME_SCENE_MAINMENU);
    } else if (name == "ButtonPause") {
        PauseGame();
    } else if (name == "ResumeGame") {
        // Mirrors PauseGame step by step; whatever one of them switches, the other has to switch
        // back.
        liveManager().ResumeAllSounds();
        if (screenFader) screenFader->clearFade();
        world().time().scale = 1;
        setShown(ButtonPause, true);
        setShown(PauseDialog, false);
        if (uiScript) uiScript->ActiveUI(true);
        currentGUIState = guiStates::none;
    } else if (name == "ButtonTimeSlow") {
        ButtonTimeSlowClick();
    } else if (name == "Settings") {
        setShown(PauseDialog, false);
        // Back now acts as OKSettings, which returns to the pause menu and not straight to the
        // run.
        currentGUIState = guiStates::settingsDialog;
        setShown(SettingsDialog, true);
    } else if (name == "OKSettings") {
        setShown(PauseDialog, true);
        currentGUIState = guiStates::pauseMenu;
        setShown(SettingsDialog, false);
        // Settings are saved when the dialog is confirmed, which includes closing it with the Back
        // key.
        liveManager().SaveSettings();
    } else if (name == "BtnResDialogContinue") {
        ResurrectGameFailedOrCanceled();
    } else if (name == "BtnResDialogExtraLife") {
        // The dialog is hidden and the extra life used up before ResurrectGame sets the run going
        // again.
        setShown(ResurrectionDialog, false);
        liveHero().UseExtraLife();
        ResurrectGame();
    } else if (name == "BtnResDialogGetFree") {
        // The handlers are subscribed before the advert is shown, so even an answer that comes at
        // once finds them.
        subscribeResurrectionAdvert();
        rewardAds->Show();
        setShown(ResurrectionDialog, false);
    } else if (name == "backFromPowerUps") {
        HidePowerUpDialog();
    } else if (name == "infoButtonJump" || name == "infoButtonSkin" || name == "infoButtonTime") {
        // The offer dialog's info buttons show nothing.
    } else if (name == "ButtonWatchAdForLife") {
        watchAdvertForLife();
    } else {
        // An unknown name changes nothing in the run; the log entry is the one trace of a button
        // whose name has no branch here.
        spdlog::warn("Button {} not supported.", name);
    }
}

// Closes what lies on top first: the controls dialog, then the power-up offer, then whatever
// currentGUIState names. The first two are looked up directly because opening them does not set
// that state.
void RunnerGameController::BackAction() {
    if (ControlsSwitchDialog* dialog = world().findOfType<ControlsSwitchDialog>()) {
        dialog->CloseDialog();
        return;
    }
    if (PowerUpDialog && PowerUpDialog->activeInHierarchy()) {
        HidePowerUpDialog();
        return;
    }
    // Each state presses the button that leaves it. From the settings, one Back gives the pause
    // menu, a second resumes the run and a third pauses it again.
    switch (currentGUIState) {
        case guiStates::none: ButtonClick("ButtonPause"); break;
        case guiStates::pauseMenu: ButtonClick("ResumeGame"); break;
        case guiStates::winMenu: ButtonClick("NextLevel"); break;
        case guiStates::settingsDialog: ButtonClick("OKSettings"); break;
        case guiStates::gameOverMenu: ButtonClick("MenuLevels"); break;
        case guiStates::resurrectionMenu: ButtonClick("BtnResDialogContinue"); break;
        // No button stands for these two states, so Back does nothing in them.
        case guiStates::inactive:
        case guiStates::powerUpBuyMenu: break;
    }
}

// Pause, settings and the controls dialog ---------------------------------------------------------------------

void RunnerGameController::PauseGame() {
    // The other dialogs hide the pause button while they are up, so the pause menu never opens over them.
    if ((PauseDialog && PauseDialog->activeSelf()) || !ButtonPause || !ButtonPause->activeSelf()) return;
    // The state is what lets the next Back press resume the run instead of trying to pause again.
    currentGUIState = guiStates::pauseMenu;
    if (uiScript) uiScript->ActiveUI(false);
    liveManager().PauseAllSounds();
    world().time().scale = 0;
    setShown(ButtonPause, false);
    setShown(PauseDialog, true);
    if (screenFader) screenFader->setFade(0.75f);
}

void RunnerGameController::onApplicationPause(bool pauseStatus) {
    // The offer dialog also holds time at 0 and would pass the scale test below, so it is ruled
    // out by name; otherwise the pause menu would open over it.
    const bool offerShown = PowerUpDialog && PowerUpDialog->activeInHierarchy();
    if (GameManagerScript::Instance() && liveHero().currentState == HeroGameState::HeroStates::alive && !afterAwake &&
        !pauseStatus && world().time().scale <= 0.1f && !offerShown)
        PauseGame();
    // Cleared on each call, so the flag holds back the pause for one call after it is set.
    afterAwake = false;
}

void RunnerGameController::ShowControlsDialog() {
    // Time stands still while the player chooses. The "CloseControlsDialog" button brings the
    // hidden objects back.
    world().time().scale = 0;
    if (screenFader) screenFader->clearFade();
    for (const Ref<Object>& hidden : {SettingsDialog, ControlButtons, ButtonPause, PowerUpButtons})
        setShown(hidden, false);
    // A new dialog is made on each call; BackAction finds it by its type, so no reference is kept.
    instantiate(world().assets().requireTemplate("ControlsSwitchDialog"));
}

// The offer dialog -------------------------------------------------------------------------------------------

bool RunnerGameController::ShowPowerUpDialog() {
    // A false result means that nothing was changed: time, sound and buttons are as before, and no
    // dialog is up to wait for.
    if (Model::GAME_STATE == Model::GameStates::State_Endless || !PowerUpDialog) return false;
    const auto& levels = liveManager().gameLevels.gameLevelsArray;
    // Level numbers count from 1 and the array from 0, so level 4 is read at index 3. A list too
    // short to hold the level counts as locked.
    const auto unlocked = [&](size_t number) {
        return levels.size() >= number && levels[number - 1].LevelStatus != GameLevel::LevelStatuses::Locked;
    };
    using State = HeroGameState::PowerUpState;
    const HeroGameState& h = liveHero();
    // Each bracket adds 1 or 0. With levels 4 and 7 unlocked, level 10 locked and an unlimited
    // double jump, the sum is 0 + 1 + 0 = 1, and the dialog opens.
    const int offers = (unlocked(4) && h.doubleJumpState != State::unlimited) +
                       (unlocked(7) && h.toughSkinState != State::unlimited) +
                       (unlocked(10) && h.timeSlowState != State::unlimited);
    if (offers == 0) return false;
    world().time().scale = 0;
    if (uiScript) uiScript->ActiveUI(false);
    liveManager().PauseAllSounds();
    setShown(ButtonPause, false);
    setShown(PowerUpDialog, true);
    setShown(ControlButtons, false);
    if (screenFader) screenFader->setFade(0.75f);
    return true;
}

// Takes back the steps of ShowPowerUpDialog and sets the state to none, so the next Back press
// opens the pause menu.
void RunnerGameController::HidePowerUpDialog() {
    currentGUIState = guiStates::none;
    liveManager().ResumeAllSounds();
    if (screenFader) screenFader->clearFade();
    world().time().scale = 1;
    setShown(ButtonPause, true);
    setShown(ControlButtons, true);
    setShown(PowerUpDialog, false);
    if (uiScript) uiScript->ActiveUI(true);
    // The hero's power-up states are read again, so a change made while the dialog was up shows in
    // the run at once.
    CheckPowerUps();
}

// The three power-ups ---------------------------------------------------------------------------------------

void RunnerGameController::ReloadPowerUps() {
    // Brings the three buttons and the hero's abilities into line with the hero's state. The two
    // charged power-ups go on from the percentages held in the statics.
    HeroGameState& h = liveHero();
    if (h.shouldToughtSkinBeActive()) {
        setShown(toughPowerUp ? toughPowerUp->object().self() : Ref<Object>{}, true);
        RechargeToughSkin();
    } else {
        // A recharge still waiting would set hitsToAvoid to 1 later and undo the reset below.
        stop("toughSkinRecharge");
        if (toughPowerUp) toughPowerUp->object().setActive(false);
        h.hitsToAvoid = 0;
    }
    if (timeSlowPowerUp) {
        // A charge of 40 percent gives (1 - 0.4) * 15 = 9 seconds to full.
        timeSlowPowerUp->object().setActive(h.shouldTimeSlowBeActive());
        if (h.shouldTimeSlowBeActive())
            timeSlowPowerUp->startRecharging(timeToFull(timeChargeSlowValue), timeChargeSlowValue);
    }
    // The carried charge is used up once. The next reload starts from 0 and takes the full 15
    // seconds, unless InitVS has stored a new value by then.
    if (h.shouldTimeSlowBeActive()) timeChargeSlowValue = 0;
    const bool doubleJump = h.shouldDoubleJumpBeActive();
    if (doubleJumpPowerUp) doubleJumpPowerUp->object().setActive(doubleJump);
    if (characterBehaviourScript && characterBehaviourScript->platformerCharacter2D)
        characterBehaviourScript->platformerCharacter2D->doubleJumpEnabled = doubleJump;
}

// Started under a name so that ReloadPowerUps can stop it when the power-up is no longer active.
void RunnerGameController::RechargeToughSkin() { start("toughSkinRecharge", toughSkinRecharge()); }

Routine RunnerGameController::toughSkinRecharge() {
    // Leaves the button enlarged by ToughSkinEffect for a tenth of a second before its size goes
    // back to 1.
    co_await seconds(0.1f);
    if (toughPowerUp) toughPowerUp->transform().setLocalScale(glm::vec3(1));
    const float charged = toughChargeSkinValue;
    // From 80 percent the wait is (1 - 0.8) * 15 = 3 seconds, from 0 it is 15. The button's
    // display and the wait below share this value, so they end together.
    const float wait = timeToFull(charged);
    if (toughPowerUp) toughPowerUp->startRecharging(wait, charged);
    co_await seconds(wait);
    // The protection is given once the wait is over; a routine stopped earlier leaves it out.
    liveHero().hitsToAvoid = 1;
    // Set to 0 at the end and not at the start, so a recharge that is stopped midway keeps the
    // carried percentage for the next one.
    toughChargeSkinValue = 0;
}

void RunnerGameController::ToughSkinEffect() {
    liveManager().PlaySoundEffect(SoundNames::toughSkin);
    if (toughSkinFX && characterBehaviourScript)
        ObjectPool::Spawn(toughSkinFX, &characterBehaviourScript->object(), glm::vec3(0), glm::quat(1, 0, 0, 0));
    if (toughPowerUp) toughPowerUp->transform().setLocalScale(glm::vec3(1.2f, 1.2f, 0));
    // The carried charge is 0 once a recharge has run to its end, so the next one takes the full
    // 15 seconds.
    RechargeToughSkin();
}

void RunnerGameController::ButtonTimeSlowClick() {
    // A reference, so the assignment below changes the world's time scale itself.
    float& scale = world().time().scale;
    // Behind an open dialog time stands still: slow motion must not start the game there.
    if (scale == 0 || !timeSlowPowerUp) return;
    // At normal speed a full charge starts the slow motion and a partial one does nothing. At any
    // other running speed the click goes to the branch below and sets normal speed.
    if (scale == 1 && timeSlowPowerUp->currentValue == timeSlowPowerUp->maxValue) {
        // Emptied before the routine starts, so another click at normal speed does not count as a
        // full charge.
        timeSlowPowerUp->currentValue = 0;
        start(SlowTime());
    } else if (scale != 1) {
        scale = 1;
        liveManager().SetMusicTempo(1);
        timeSlowPowerUp->startRecharging(15, 0);
    }
}

Routine RunnerGameController::SlowTime() {
    liveManager().SetMusicTempo(0.5f);
    world().time().scale = 0.5f;
    // The caller has checked that the button exists. It is tested again after the wait, since it
    // may be gone by then.
    timeSlowPowerUp->startUnloading(10);
    // These are scaled seconds: at half speed the 10 seconds last 20 real ones.
    co_await seconds(10);
    // Ended early or not, the slow motion's end recharges from empty and sets normal speed again.
    if (timeSlowPowerUp) timeSlowPowerUp->startRecharging(15, 0);
    world().time().scale = 1;
    liveManager().SetMusicTempo(1);
}

// The life-point video ----------------------------------------------------------------------------------------

void RunnerGameController::watchAdvertForLife() {
    const int points = liveHero().currentLifePoints;
    // The reward of 2 must fit under the limit of 10, and a hero with no points is refused. So 1
    // to 8 points pass: 8 + 2 = 10 is accepted, 9 + 2 = 11 is not.
    if (points < 1 || points + 2 > 10) return;
    // Drops handlers left from an earlier click. Their numbers would be overwritten below, and one
    // advert could then pay out twice.
    unsubscribeLifePointsAdvert();
    lifeSuccess_ = RewardAds::OnOtherAdSuccess.subscribe(this, [this] { AddLifePointsForWatchAd(); });
    lifeFailure_ = RewardAds::OnOtherAdFailure.subscribe(this, [this] { AddLifePointsForWatchAdFailed(); });
    liveManager().PauseAllSounds();
    world().time().scale = 0;
    rewardAds->Show();
    CoreServices::current().system.analytics.customEvent("ButtonWatchAdForAdiditionalLife");
}

// The number is set to 0 as it is handed over, so a second call finds nothing to do.
void RunnerGameController::unsubscribeLifePointsAdvert() {
    if (lifeSuccess_) RewardAds::OnOtherAdSuccess.unsubscribe(std::exchange(lifeSuccess_, 0));
    if (lifeFailure_) RewardAds::OnOtherAdFailure.unsubscribe(std::exchange(lifeFailure_, 0));
}

void RunnerGameController::AddLifePointsForWatchAd() {
    // Either answer removes both handlers, because the events are shared and a later advert must
    // not bring more life points.
    unsubscribeLifePointsAdvert();
    liveManager().ResumeAllSounds();
    // The same 2 that watchAdvertForLife checks against the limit; change them together.
    liveHero().AddLifePoint(2);
}

void RunnerGameController::AddLifePointsForWatchAdFailed() {
    unsubscribeLifePointsAdvert();
    liveManager().ResumeAllSounds();
}

// Bonuses ------------------------------------------------------------------------------------------------------

void RunnerGameController::EatBonus(BonusCollectScript::Bonuses currentBonus) {
    using Bonuses = BonusCollectScript::Bonuses;
    // Noted before the effect starts, for a life point as well.
    lastBonusActivated = currentBonus;
    HeroGameState& h = liveHero();
    switch (currentBonus) {
        case Bonuses::Magnet:
            // Made at the first magnet and used again for later ones, which just switch it on and
            // restart its work.
            if (!magnetScript) magnetScript = &world().createObject("Magnet").add<MagnetScript>();
            magnetScript->object().setActive(true);
            if (bonusIconScript)
                bonusIconScript->StartWorking(Bonuses::Magnet, h.magnetLevel + Constants::boostersBaseDuration);
            magnetScript->StartWorking(h.magnetLevel);
            liveManager().EventMagnet();
            break;
        case Bonuses::ScoreBooster:
            start(ScoreBooster());
            liveManager().EventScoreBooster();
            break;
        case Bonuses::FearlessKiller:
            // No duration is passed for the two pattern bonuses: they end when the camera passes
            // the pattern's end, not after a set time.
            if (bonusIconScript) bonusIconScript->StartWorking(Bonuses::FearlessKiller);
            start(SpawnSpecialPlatform(currentBonus));
            liveManager().EventFearlessKiller();
            break;
        case Bonuses::UnbeatableSprinter:
            if (bonusIconScript) bonusIconScript->StartWorking(Bonuses::UnbeatableSprinter);
            start(SpawnSpecialPlatform(currentBonus));
            liveManager().EventUnbeatableSprinter();
            break;
        case Bonuses::LifePoint: h.AddLifePoint(1); break;
    }
}

Routine RunnerGameController::ScoreBooster() {
    // Each booster level adds one second to the base duration. The icon gets the same value as the
    // wait, so both run equally long.
    const float duration = static_cast<float>(liveHero().scoreBoosterLevel) + Constants::boostersBaseDuration;
    if (bonusIconScript) bonusIconScript->StartWorking(BonusCollectScript::Bonuses::ScoreBooster, duration);
    liveHero().SetScoreBoosterActive(true);
    co_await seconds(duration);
    // A second booster during the first runs on its own; the first to end clears the flag.
    liveHero().SetScoreBoosterActive(false);
}

Routine RunnerGameController::SpawnSpecialPlatform(BonusCollectScript::Bonuses currentBonus) {
    // Raised before the pattern is placed, so meat stops turning into bonuses from the moment of
    // the pickup.
    specialPlatfrom = true;
    const TemplateRef pattern = GetExtraPattern(currentBonus);
    if (!pattern || !spawnerManager) {
        spdlog::error("no bonus pattern for bonus {} in level {}", static_cast<int>(currentBonus),
                      GameManagerScript::CurrentLevelNumber);
        // Without this reset the early exit would leave the flag up, and meat would go on giving
        // no bonuses.
        specialPlatfrom = false;
        co_return;
    }
    spawnerManager->SpawnSpecialPattern(pattern.get(), false);
    // Read after the spawn and kept in a local, so a later change of the spawner's value does not
    // move the end this routine waits for.
    const float endX = spawnerManager->patternEndX;
    while (camera().transform().position().x < endX) co_await seconds(0.5f);
    // The camera is checked every half second of game time, so the flag can fall slightly after
    // the end is passed.
    specialPlatfrom = false;
}

TemplateRef RunnerGameController::GetExtraPattern(BonusCollectScript::Bonuses currentBonus) {
    // Bonuses without a pattern give an empty reference, which SpawnSpecialPlatform logs before it
    // gives up.
    switch (currentBonus) {
        case BonusCollectScript::Bonuses::UnbeatableSprinter: return patternCollectMeat;
        case BonusCollectScript::Bonuses::FearlessKiller: return GetPatterFearlessKiller();
        default: return {};
    }
}

TemplateRef RunnerGameController::GetPatterFearlessKiller() {
    // Later levels draw from more of the fearless-killer patterns; an empty list takes them all.
    struct Row {
        // Rows must stay in falling order, since the first one that fits is taken. Level 20 fails
        // 37 and 28 and stops at 19, which gives patterns 1 to 3.
        int fromLevel;
        std::vector<std::string> names;
        bool allBut = false;  ///< the names are the ones left out
    };
    static const std::vector<Row> rows{
        {37, {}},
        {28, {"PatternFearlessKiller_5"}, true},
        {19, {"PatternFearlessKiller_1", "PatternFearlessKiller_2", "PatternFearlessKiller_3"}},
        {10, {"PatternFearlessKiller_1", "PatternFearlessKiller_2"}},
        {std::numeric_limits<int>::min(), {"PatternFearlessKiller_1"}},
    };
    const int level = GameManagerScript::CurrentLevelNumber;
    // The result is used without a check for the end because the last row starts at the lowest int
    // and so fits any level.
    const Row& row = *std::find_if(rows.begin(), rows.end(), [level](const Row& r) { return level >= r.fromLevel; });
    std::vector<TemplateRef> candidates;
    for (const TemplateRef& pattern : patternsFearlessKiller) {
        if (!pattern) continue;
        const bool named = std::find(row.names.begin(), row.names.end(), pattern.get()->name()) != row.names.end();
        // A listed name is kept in a normal row and dropped in an allBut row. At level 30,
        // PatternFearlessKiller_5 is named and left out, while PatternFearlessKiller_4 is not
        // named and stays in.
        if (row.names.empty() || named != row.allBut) candidates.push_back(pattern);
    }
    // With no candidates there is nothing to draw from; the empty reference makes the caller drop
    // the bonus pattern.
    if (candidates.empty()) return {};
    return candidates[static_cast<size_t>(
        CoreServices::current().system.gameRandom.range(0, static_cast<int>(candidates.size())))];
}

}  // namespace zarn
