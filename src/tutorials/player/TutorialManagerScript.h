#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "core/scenes/GUIController.h"
#include "core/state/TutorialClosing.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn {

class Animator;
class TutorialCharacterPlatformController;
class TutorialImmortalityButton;

/// The player of a scripted tutorial: a small stage of its own in which a black silhouette of the hero runs to a
/// stop point, the stage freezes, a finger and a pulsing button show what to press, the player's press (a tap on
/// the button or the bound key) performs the move, and the stage runs on to its end point, where the tutorial
/// either switches itself off (in a run) or starts again (in the browser).
///
/// The template's root carries it; the code finds "SceneObjects/Enemy" (its first child is the obstacle, whose
/// object name picks how it is frozen, woken and reset), "SceneObjects/TutorialVekk" (holds the hero),
/// "Buttons" and "Buttons/FingerObject" (its first child is the finger). While enabled it is the scene's button
/// receiver, so the stage's sprite buttons send their names here.
///
/// The kinds, exclusive in this order: battle (`vsTutorial`: ask, then on the next pass run into the fight),
/// bone (`boneTutorial`: one pass shows what goes wrong, the next one asks), down (`downVekkTutorial`: jump onto a
/// ledge, then drop through it) and the default (one request at `stopSceneAtX`), which the indestructibility
/// kind (`immortalityTutorial`, the hero standing) also uses. All waits are in game time.
class TutorialManagerScript final : public GUIController {
public:
    static void describe(Schema<TutorialManagerScript>& s);

    /// True: a finished tutorial switches itself off; false: it starts again. The run sets it before it shows a
    /// level's tutorial, the browser clears it.
    static inline bool& automaticCloseTutorial = TutorialClosing::automaticCloseTutorial;

    Ref<Animator> buttonAnimator;  ///< The requested button's state machine (bool "pulse"); names `buttonName`.
    float stopSceneAtX = 0.0f;     ///< Hero local x where the stage stops and asks.
    float restartSceneAtX = 3.5f;  ///< Hero local x where a pass ends.
    float vekkSpeed = 0.2f;        ///< The hero's run input, a fraction of its top speed of 10.
    bool vsTutorial = false;
    bool boneTutorial = false;
    bool downVekkTutorial = false;
    bool immortalityTutorial = false;

    void ButtonClick(std::string name) override;

    /// Resumes a tutorial shown again after `delay` seconds.
    void startTutorial(float delay);
    void stopTutorial();
    void resumeTutorial();
    /// Back to the start of a pass: positions, the obstacle, the flags.
    void restartTutorial();
    void hideUI();
    /// The close button: switches the tutorial off (in a run that ends it early).
    void exitButton();
    /// Hides the finger; 3 s later the tutorial closes or starts again.
    void startCorountineRestart();
    void slowMotionClick();
    void jumpVekk();
    void crouchVekk();
    void downVekk();
    void slowVekk();
    void attackVekk();
    /// Stands up again, once the player has acted in this pass.
    void endCrouch();
    void fightWithVekk();

    // Read by the buttons, the browser and the driver.
    const std::string& requestedButton() const { return buttonName; }
    bool requestOpen() const { return canMove; }
    bool played() const { return wasPlaying; }
    bool stopped() const { return isStop; }
    bool crouching() const { return crouch; }
    TutorialCharacterPlatformController* silhouette() const;
    Object* obstacle() const { return enemy.tryGet(); }
    /// Crouch off and the pace back, as releasing the crouch does.
    void standUp();

private:
    void onEnable() override;
    void onStart() override;
    /// Gives the button routing back; unlike the base, it does not clear someone else's.
    void onDisable() override;

    Routine startWithDelay(float delay);
    Routine startScene();
    Routine showFinger();
    Routine speedUpVekk();
    Routine restartTutorialCorountine();

    void step();
    void defaultScene();
    void vsScene();
    void boneScene();
    void downVekkScene();
    void manageKeys();
    void turnOffTutorialObject();

    float heroX() const;
    /// A component of this tutorial's, else the scene's first: the browser holds two tutorials for a moment.
    template <class T>
    T* own() const {
        if (T* mine = object().getInChildren<T>()) return mine;
        return world().findOfType<T>();
    }
    /// Pulse, finger, open request: what every kind does when it asks.
    void ask();
    /// The shared tail of every step action.
    void acted();
    void setPulse(bool on);
    void showFingerNow(bool shown);
    /// In the down kind: the sibling `name` of the buttons becomes the requested one, the other one goes.
    void requestSibling(const std::string& name, const std::string& other);
    void freezeHero();

    Ref<Object> finger;
    std::string buttonName;
    Ref<Object> enemy;
    Ref<TutorialCharacterPlatformController> hero;
    float startSpeed = 0.2f;
    bool tutorialEnded = false;
    bool isStop = false;
    bool runToFight = false;
    bool wasJumped = false;
    bool jumpState = true;
    Ref<TutorialImmortalityButton> buttonImmortality;
    bool crouch = false;
    bool down = false;
    bool canMove = false;
    bool wasPlaying = false;
    bool wasButtonHitted = false;
    glm::vec3 startVekkPosition{0.0f};
    glm::vec3 startEnemyPosition{0.0f};
    Ref<GUIController> oldInstance;
};

}  // namespace zarn
