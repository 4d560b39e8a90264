#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "vs/games/Game.h"

namespace zarn {

class Spinner;

/// The spin game: the player circles a finger clockwise around the Spinner of its child "Spinner", which fills a
/// bar that starts half full and drains. A full bar is a super attack, an empty one a miss, and when the time
/// runs out the bar's level sets the strength of the hit (see Spinner::GetEffectivenes). Its reports reach the
/// battle's controller by name on the main camera's object. The game's own AudioSource plays while it runs.
///
/// Its timer is slow on purpose: every wait of 0.05 s of game time adds only the duration of the frame in which the
/// wait ended, so a limit of 6 lasts about 18 to 24 s at 60 frames a second.
class GameSpinController final : public Game {
public:
    static void describe(Schema<GameSpinController>& s);

    void InitGame() override;
    /// Time-out: a hit of the bar's strength.
    void EndTimer();
    void SuperAttack();
    void GameOver();
    void MissAttack();
    /// A hit of the strength last set.
    void GameWin();
    void CloseGame();
    void CancelGame() override;

    Ref<Spinner> spinner;
    bool isRun = false;
    float timer = 0.0f;
    float timeLimit = 5.0f;

private:
    void onEnable() override;
    void onStart() override;
    void ResetGame() override;
    Routine countDown();
    /// Stops the timer and the sound; the round no longer runs.
    void endRound();
};

}  // namespace zarn
