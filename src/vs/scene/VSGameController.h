#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/scenes/GUIController.h"
#include "core/state/ScoreInfo.h"
#include "menus/cutscene/ICutsceneListener.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"
#include "progression/missions/IMissionPanelHolder.h"
#include "vs/fighters/IVSCharacter.h"
#include "vs/fighters/VSCharacterController.h"

namespace zarn {

class HeroGameState;
class RewardAds;
class ScreenFaderController;
class VSDifficultLevel;

/// The battle scene's controller, on the main camera beside the fight's VSDifficultLevel. When it wakes it builds
/// the fight (the enemy "VSEnemies/VS_Enemy" + N under "EnemyContainer", the chapter's background, the hero
/// "HeroStates/VS_ZarnState" + stage under "HeroContainer"); on its first frame it shows the first battle's
/// tutorials or plays the entrance, and then runs rounds: each round one mini-game of `gamesArray`, picked at
/// random, reports Attack(true), SuperAttack() or MissAttack(); the fighters' animation events report back with
/// SecondAttack, NextRound, VSPowerAttack and ShowEndScreen. A won ordinary fight returns to the run, which goes on
/// where it stopped; a won boss fight records the level here, with its reward panels, the score dialog or the
/// chapter's comic. A lost fight offers resurrection, at the two hardest difficulties after the low-VS-power hint.
///
/// A fight is decided once: from the moment one side has won or lost, further ends, deaths and VS power presses
/// are ignored, so nothing is paid, counted or spent twice. Timed waits count seconds of scaled game time.
class VSGameController final : public GUIController, public ICutsceneListener, public IMissionPanelHolder {
public:
    /// What the screen shows; drives the Back key.
    enum class guiStates {
        none = 0,
        inactive = 1,
        pauseMenu = 2,
        winMenu = 3,
        settingsDialog = 4,
        gameOverMenu = 5,
        resurrectionMenu = 6,
        lowVSPowerMenu = 7,
    };
    enum class PopupDialogs { Win = 0, GameOver = 1, Settings = 2, Pause = 3, None = 4 };
    enum class TextPopups { CRITIC = 0, MISS = 1, SUPER_ATTACK = 2 };

    static void describe(Schema<VSGameController>& s);
    /// The live battle scene's controller; null elsewhere.
    static VSGameController* find();

    // Reports of the mini-games ----------------------------------------------------------------------------
    /// The hero's normal blow of the round (every mini-game passes true).
    void Attack(bool isHero);
    void SuperAttack();
    void MissAttack();

    // Reports of the fighters' animation events ------------------------------------------------------------
    /// The hero's first blow has landed: the enemy strikes back.
    void SecondAttack(bool isHero);
    /// The enemy's blow has landed: end check and the next round after 2 s.
    void NextRound();
    /// The hero's VS-power attack has ended: the enemy's life becomes 0 and the fight is won.
    void VSPowerAttack();
    /// A death animation is over; `isWin` when the one who died is not the hero.
    void ShowEndScreen(bool isWin);
    /// The VS sign has landed: the fight's music starts.
    void PlayMusic();

    // Rounds -------------------------------------------------------------------------------------------------
    /// The five timed routines of the entrance.
    void StartScene();
    /// Activates a random mini-game, or plays the pending VS-power attack.
    void PlayRandomGame();
    /// The VS power button: with a charge left and the fight undecided, spends it and ends the fight.
    void UseVSPower();

    // The combat rules -------------------------------------------------------------------------------------
    /// The miss roll of one blow; also stored in `isMissHit`.
    bool CheckIsAttackMissted(bool isHero);
    /// The damage of one blow; the critical roll is stored in `isCriticHit`.
    float CalculateDamage(bool isHeroAttacking);
    /// When a life is gone, starts the lose or the win once and returns true; true as well once decided.
    bool CheckIsGameEnded();

    // Buttons, Back, the comic -------------------------------------------------------------------------------
    void ButtonClick(std::string name) override;
    /// The Escape key: closes the controls dialog, else presses the button of the current state.
    void BackAction();
    /// The chapter's comic has been seen: the win dialog.
    void EndCutscene() override;
    /// "GUI"/"PauseDialog", looked up once.
    Object* GetPauseDialog();
    /// The mission panel hangs in the pause dialog.
    Object* MissionPanelHolder() override { return GetPauseDialog(); }
    bool GetIsMissHit() const { return isMissHit; }
    /// The hero fighter; null before the fight is built.
    VSCharacterController* GetHeroController() const;
    /// The enemy container's state for enemy `enemy`: `what` is "Enter" or "FightPos".
    static std::string enemyContainerState(int enemy, const char* what);
    /// A boss has been beaten and the level's win is not recorded yet.
    bool IsBossWinPending() const;

    // Set in content -------------------------------------------------------------------------------------
    std::vector<Ref<Object>> gamesArray;  ///< the mini-game objects, each inactive until its round
    bool isTest = false;                  ///< fights repeat with enemy 8 and a random hero stage

    // State of the fight ---------------------------------------------------------------------------------
    int currentGameIndex = 0;
    bool isCriticHit = false;
    bool isMissHit = false;
    bool isCanceledAttack = false;  ///< the VS power was used: the hero's next action is the VS-power attack
    int currentEnemy = 1;
    int currentHero = 1;
    bool isFaderHide = false;
    std::array<std::string, 5> tutorials{"Tutorial3VSGameSpin", "Tutorial3VSPowerBar", "Tutorial3VSSlider",
                                         "Tutorial3VSTouchPoint", "Tutorial17VsPower"};
    int tutorialCounter = 0;
    Ref<Object> tutorialOld;
    bool closeAfterVsTutorial = false;
    guiStates currentGUIState = guiStates::none;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    void findSceneObjects();
    Object* createFighter(const std::string& path, const char* containerName);
    void createBackground();
    bool showTutorial(int k);
    bool showVsPowerTutorial();
    void changeTutorial(int k);
    void ShowPopup(TextPopups kind);
    void updateBars();
    void setBar(const Ref<Object>& bar, float value);
    void StopCharactersAnimation();
    void ShowWinPopup();
    void ShowLowVSPowerDialogDialog();
    void ShowResurrectionDialog();
    void GameOverAction();
    void ResurrectGame();
    void OnResurectAdSuccess();
    void OnResurectAdFailure();
    void subscribeAdvert();
    void unsubscribeAdvert();
    void RestartGame();
    void goToScene(const std::string& scene);
    void showCutscene(int chapter);
    Component* findByType(const char* typeName) const;
    void play(const Ref<Object>& holder, const char* state);
    /// The hero's VS-power attack (its attack clip ends with VSPowerAttack).
    void heroVSPowerAttack();

    Routine EnterHero();
    Routine EnterEnemy();
    Routine EnterVSSign();
    Routine PrepareFight();
    Routine InitFight();
    Routine InitNextFight(float wait);
    Routine GameOver(float wait);
    Routine GameWin(float wait);
    Routine ShowWinImg(float delay);
    Routine ShowPointsPopup(float delay);
    Routine GoToNextScene(std::string scene, float wait);
    Routine ShowPopup(PopupDialogs dialog, float wait);

    Ref<IVSCharacter> heroController;
    Ref<IVSCharacter> enemyController;
    Ref<Object> GUI;
    Ref<Object> PauseDialog;
    Ref<Object> SettingsDialog;
    Ref<Object> WinDialog;
    Ref<Object> GameOverDialog;
    Ref<Object> ResurrectionDialog;
    Ref<Object> LowVSPowerDialog;
    Ref<Object> ButtonPause;
    Ref<Object> HeroContainer;
    Ref<Object> EnemyContainer;
    Ref<Object> TopBarContainer;
    Ref<Object> criticPopup;
    Ref<Object> missPopup;
    Ref<Object> superAttackPopup;
    Ref<Object> currentTextPopup;
    Ref<Object> EndImgContainer;
    Ref<Object> WinSign;
    Ref<Object> heroLifeBar;
    Ref<Object> enemyLifeBar;
    Ref<Object> vsSign;
    Ref<Object> vsPowerObject;
    Ref<Object> winTextObject;
    Ref<Object> TutorialObject;
    Ref<ScreenFaderController> fader;
    Ref<VSDifficultLevel> vsDifficultLevel;
    Ref<RewardAds> resurrectAds;

    bool isFightDecided = false;  ///< GameWin or GameOver has started
    bool isFightWon = false;      ///< GameWin has started
    bool isEndScreenShown = false;
    bool isWinRecorded = false;
    ScoreInfo winInfo;  ///< the recorded win, kept for the comic's return
    unsigned adSuccess_ = 0, adFailure_ = 0;
};

}  // namespace zarn
