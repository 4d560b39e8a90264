#pragma once

namespace zarn {

/// The record of the fight in progress and the rules that must hold once per fight: the end test, the VS power (the
/// instant win) and the meat of a won fight. VSDifficultLevel opens a new record when the battle scene wakes; the
/// battle controller, the VS power button and the win text call the operations below.
///
/// A fight is decided once the end test has started the win or the lose road, or the VS power has won it. A decided
/// fight starts no second end routine, takes no VS power charge, and pays its meat once however often the win
/// text is shown.
class VSFight {
public:
    /// What the end test asks of the controller.
    enum class Ending {
        none,         ///< both fighters stand: the fight goes on
        GameOver,     ///< the hero's life is 0 or less: start the lose routine GameOver(1)
        GameWin,      ///< the enemy's life is 0 or less: start the win routine GameWin(1)
        alreadyOver,  ///< the fight was decided before: stop, and start nothing
    };

    /// Forgets the previous fight: nothing decided, no VS power used, no meat paid.
    static void BeginFight();

    /// The end test on VSModel's lives, the hero's first. The first time it finds a life at 0 or below it decides the
    /// fight and returns GameOver or GameWin; later calls return alreadyOver. The controller's CheckIsGameEnded()
    /// starts the routine named and returns whether the result is other than none.
    static Ending CheckIsGameEnded();
    static bool IsDecided();

    /// Whether the player owns a VS power charge (HeroGameState::superAttackCount > 0); false without a game
    /// manager. Drives the button's full or empty look.
    static bool IsLeftVSPower();
    /// Whether the VS power may be used now: a charge is left, none was used in this fight, the fight is not decided
    /// and the enemy still stands (a blow that already took its life has won the fight).
    static bool MayUseVSPower();
    /// Uses the VS power when MayUseVSPower(): spends one charge (HeroGameState::DecreaseSlotSuperAttack, which
    /// raises the VS power game event), saves the hero state and returns true. Otherwise changes nothing and
    /// returns false.
    static bool UseVSPower();
    static bool IsVSPowerUsed();
    /// The hero's VS power attack has ended: the enemy's life becomes 0 whatever it was. Returns true when the
    /// controller is to start the win routine (the fight was not decided before; it is now).
    static bool VSPowerAttackLanded();

    /// Pays the meat of the won fight, VSMeatReward for GameManagerScript::CurrentLevelNumber, through
    /// HeroGameState::collectMeats, and returns it. Later calls in the same fight pay nothing and return the same
    /// number. Without a game manager it logs an error and pays nothing.
    static int PayMeatReward();
};

}  // namespace zarn
