#pragma once

#include <array>
#include <string>

#include "core/scenes/GUIController.h"
#include "core/state/IRunListener.h"
#include "core/state/Model.h"
#include "platform/render/Color.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"
#include "progression/missions/IMissionPanelHolder.h"
#include "progression/missions/IRunClock.h"
#include "runner/pickups/BonusCollectScript.h"

namespace zarn {

class BonusIconScript;
class Camera;
class Camera2DFollow;
class CharacterBehaviourScript;
class HeroGameState;
class LoadingIndicator;
class MagnetScript;
class Platformer2DUserControl;
class PowerUpClick;
class RewardAds;
class ScreenFaderController;
class SpawnerManager;
class UIScript;
class WinLevelReward;

/// The runner scene's controller, on the scene object "GUI": one per visit of the scene. It builds the level
/// (a story level by the current level number, or the endless spawner), loads the world's background, shows
/// the first-run controls dialog or the level's tutorial, and then starts or continues a run; it ends the run
/// (win, next endless level, death, resurrection, game over), answers the run's buttons and the Back key, runs
/// the in-run power-ups and bonuses, and hands the run over to a battle.
///
/// The run clock and the power-up charges carried over a battle are statics: they outlive the scene, so a run
/// continued after a battle keeps them. Timed waits count seconds of scaled game time unless they say otherwise.
class RunnerGameController final : public GUIController,
                                   public IRunListener,
                                   public IMissionPanelHolder,
                                   public IRunClock {
public:
    /// Which dialog the player is in; drives the Back key.
    enum class guiStates {
        none = 0,
        inactive = 1,
        pauseMenu = 2,
        winMenu = 3,
        settingsDialog = 4,
        gameOverMenu = 5,
        resurrectionMenu = 6,
        powerUpBuyMenu = 7,
    };

    static void describe(Schema<RunnerGameController>& s);
    /// The live scene's controller; null outside a run.
    static RunnerGameController* find();

    // Run start -------------------------------------------------------------------------------------------
    void LoadLevel(int level);
    void LoadEndlessLevel(int level);
    void LoadEndlessPatterns(int level);
    void LoadBackground();
    /// Holds the run and shows the first-run controls dialog, or `tutorial` (the level's when empty).
    void ShowTutorial(Object* tutorial);
    /// A fresh run, or the run continued after a battle.
    void RestartGame();
    void SetControlsButtons();
    /// Seconds of scaled game time since the fresh run began, less the time spent in battles.
    static float LevelTime();
    float RunClockTime() const override { return LevelTime(); }
    /// The hero is alive and no result, resurrection or battle hand-off has stopped the run.
    bool IsRunGoing() const override;
    Object* GetPauseDialog();
    /// The mission panel hangs in the pause dialog.
    Object* MissionPanelHolder() override { return GetPauseDialog(); }
    void SetPauseDialogActive(bool active);
    /// Eases the time scale to `value` on unscaled time.
    void setTimeSpeed(float value);
    /// Eases the camera's orthographic size to `value` on unscaled time.
    void CameraZoom(float value);

    // End of run ------------------------------------------------------------------------------------------
    void RunBarFilledUp() override;
    void ChasingEnd() override;
    void GameOver(float delay, bool isBlood) override;
    void ResurrectGame();
    void ResurrectGameForAd();
    void ResurrectGameFailedOrCanceled();
    void LevelWin(int progress);
    /// The level time of result dialogs, frozen at its first reading in a run; from the battle scene
    /// (`inVsScene`) the time at which the battle began.
    static float LevelWinTime(bool inVsScene);
    void EnterEndlessPlatform();

    // Buttons, pause and power-ups --------------------------------------------------------------------------
    void ButtonClick(std::string name) override;
    void BackAction();
    void PauseGame();
    void ShowControlsDialog();
    bool ShowPowerUpDialog();
    void HidePowerUpDialog();
    void ReloadPowerUps();
    void CheckPowerUps() { ReloadPowerUps(); }
    void ButtonTimeSlowClick();
    void RechargeToughSkin();
    void ToughSkinEffect() override;
    void EatBonus(BonusCollectScript::Bonuses currentBonus);
    TemplateRef GetPatterFearlessKiller();
    TemplateRef GetExtraPattern(BonusCollectScript::Bonuses currentBonus);
    void AddLifePointsForWatchAd();
    void AddLifePointsForWatchAdFailed();

    // Battles -----------------------------------------------------------------------------------------------
    /// Freezes the run and opens the VS dialog, which changes to the battle scene.
    void InitVS();
    void startSlowMotionVS();
    /// The boss cut scene: the chasing enemy runs its course while the camera follows it.
    void StartCutSceneChase();

    guiStates currentGUIState = guiStates::none;
    /// A special pattern (a bonus pattern, the final boss or the ending platform) is under way: meat does not
    /// turn into bonuses meanwhile.
    bool specialPlatfrom = false;
    BonusCollectScript::Bonuses lastBonusActivated = BonusCollectScript::Bonuses::Magnet;
    bool isGUIActive = true;

    // Statics that outlive the scene, in seconds of the scaled game clock or percent of a charge.
    static inline float startTime = 0;
    static inline float vsTime = 0;
    static inline float vsStartTime = 0;
    static inline float timeChargeSlowValue = 0;
    static inline float toughChargeSkinValue = 0;
    static inline float winLevelEndTime = 0;

    /// The world backgrounds' names in world order (not the chapters' order).
    static constexpr std::array<const char*, 7> BackgroundsNames{"Maroko", "Sahara", "Algieria", "Nigeria",
                                                                 "Chad",   "Sudan",  "Sawanna"};

    // Set in content ---------------------------------------------------------------------------------------
    Ref<PowerUpClick> toughPowerUp;
    Ref<PowerUpClick> doubleJumpPowerUp;
    Ref<PowerUpClick> timeSlowPowerUp;
    Ref<Object> ControlButtons;
    Color backgroundDay;
    Color backgroundNight;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onApplicationPause(bool pauseStatus) override;

    void findSceneObjects();
    Object& camera();
    Object* chasingEnemy() const;
    void hideRunForTutorial();
    void showRunAfterTutorial();
    void showRewardPanels();
    void watchAdvertForLife();
    void subscribeResurrectionAdvert();
    void unsubscribeResurrectionAdvert();
    void unsubscribeLifePointsAdvert();

    Routine firstRunControls();
    Routine WaitForTutotrial(Ref<Object> copy);
    Routine CheckIfRunEnd();
    Routine EndGame(float endX);
    Routine ChangeEndlessLevel();
    Routine LoadEndlessLevelAsync(int level);
    Routine CheckIfEndPlatform();
    Routine DelayedGameOver(float delay, bool isSetFade);
    Routine GameOverEndless();
    Routine toughSkinRecharge();
    Routine SlowTime();
    Routine ScoreBooster();
    Routine SpawnSpecialPlatform(BonusCollectScript::Bonuses currentBonus);

    Ref<Object> GameOverDialog;
    Ref<Object> PauseDialog;
    Ref<Object> WinDialog;
    Ref<Object> SettingsDialog;
    Ref<Object> VSDialog;
    Ref<Object> ResurrectionDialog;
    Ref<Object> ButtonPause;
    Ref<Object> PowerUpDialog;
    Ref<Object> PowerUpButtons;
    Ref<Object> UIobject;
    Ref<SpawnerManager> spawnerManager;
    Ref<BonusIconScript> bonusIconScript;
    Ref<CharacterBehaviourScript> characterBehaviourScript;
    Ref<ScreenFaderController> screenFader;
    Ref<UIScript> uiScript;
    Ref<Camera> mainCamera;
    Ref<Camera2DFollow> camera2dFollowScript;
    Ref<WinLevelReward> winLevelReward;
    Ref<Platformer2DUserControl> userControl;
    Ref<MagnetScript> magnetScript;
    Ref<LoadingIndicator> loadingIndicator;
    Ref<RewardAds> rewardAds;
    std::vector<TemplateRef> patternsFearlessKiller;
    TemplateRef patternCollectMeat;
    Ref<Object> toughSkinFX;

    bool isTimeChange = false;
    bool isCameraChange = false;
    float targetTimeScale = 1;
    float targetCameraScale = 0;
    bool afterAwake = false;
    /// The level's own mode, which every fresh run starts in.
    Model::GameStates levelGameState = Model::GameStates::State_Standard;
    // The rewarded adverts' handlers while they wait for an answer (0: not subscribed).
    unsigned resurrectSuccess_ = 0, resurrectFailure_ = 0;
    unsigned lifeSuccess_ = 0, lifeFailure_ = 0;
};

}  // namespace zarn
