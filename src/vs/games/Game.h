#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The base of the battle's mini-games. The battle controller activates one game object a round; the game
/// shows itself, runs and ends the round with exactly one report to the controller (a hit after setting the
/// hero's attack effectiveness, a super attack or a miss) or with a cancel (the player's VS power), then hides
/// and deactivates itself.
///
/// The cycle, shared by every game:
/// - `Show()`: the container (the parent object) plays "GameContainerShow"; 0.5 s of game time later the round
///   starts with `InitGame()`, unless the game was hidden meanwhile.
/// - `Hide()`: the container plays "GameContainerHide"; 1 s of game time later `ResetGame()` puts the game's
///   pieces back and the game's object is deactivated. A second `Hide()` in one round changes nothing more:
///   the first wait to end deactivates the object, which drops the waits still pending.
/// - A cancel while showing makes the show wait, when it ends, reset and deactivate instead of starting.
///
/// Games step once a frame while their round runs, and skip that step while the time scale is 0, so that a
/// paused battle neither drains a game nor counts presses on the pause menu (see `paused()`).
class Game : public Component {
public:
    /// Names the container's animator as a field and `Show`, `Hide` and `CancelGame` as methods; a
    /// subclass's describe calls this first.
    template <class T>
    static void describeGame(Schema<T>& s) {
        s.field("animContainer", &Game::animContainer);
        s.method("Show", &Game::Show).method("Hide", &Game::Hide).method("CancelGame", &Game::CancelGame);
    }

    /// Ends the round without a report, because the player used the VS power: the game starts the hero's
    /// VS-power attack and hides. Empty in the base.
    virtual void CancelGame() {}

    /// Entry animation and the delayed start of the round.
    virtual void Show();
    /// Exit animation and the delayed reset and deactivation.
    virtual void Hide();

    /// The game is hiding or hidden; set by Hide(), cleared by Show(). True at construction.
    bool isHide = true;
    /// The container's animator (the parent object's), looked up by container() when empty.
    Ref<Animator> animContainer;

protected:
    /// Starts the round, 0.5 s after Show().
    virtual void InitGame() {}
    /// Puts the game's pieces back at the end of hiding, just before the object is deactivated.
    virtual void ResetGame() {}

    /// The container's animator, looked up on the parent object when none is set yet; null without one.
    Animator* container();
    /// True while the time scale is 0: the frame-driven steps and the pointer's taps wait then.
    static bool paused();

    /// Calls a report by name on the main camera's object, where the battle controller sits ("Attack" with
    /// true, "SuperAttack", "MissAttack"). Returns whether a component took it; false without a main camera.
    template <class... Args>
    static bool report(std::string_view method, Args&&... args);

    /// Starts the hero's VS-power attack, for a cancel: "VSPowerAttack" by name on the fighter that the battle
    /// controller made under the scene's "HeroContainer". Returns whether a fighter took it; outside a battle
    /// there is none.
    static bool StartHeroVSPowerAttack();

private:
    Routine afterWait(float seconds);
    static Object* mainCameraObject();
};

template <class... Args>
bool Game::report(std::string_view method, Args&&... args) {
    Object* camera = mainCameraObject();
    return camera && camera->send(method, std::forward<Args>(args)...);
}

}  // namespace zarn
