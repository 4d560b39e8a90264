#pragma once

#include "platform/scene/Handle.h"
#include "vs/games/Game.h"

namespace zarn {

class AudioSource;
class SliderTiming;

/// The slider game: an arrow sweeps along a bar with a marked range at its centre, and the player has one tap,
/// anywhere on the screen. Inside the range the round is a hit, stronger towards the centre, and a super attack in
/// its central tenth; outside it, or when the time limit (by difficulty, see SliderTiming::tuning) runs out first,
/// a miss. The bar is the SliderTiming of the object "SliderTiming"; the game's own AudioSource plays while the
/// arrow moves.
///
/// The round steps once a frame after every button has had the frame's press, and not at all while the time scale
/// is 0: a paused battle neither runs the clock out nor takes presses on the pause menu as the tap, and the press
/// that resumes the battle does not count either. A press on a button (the pause button, the VS power) is the
/// button's and not the tap, whether the button clicks as the press comes or as it ends.
class GameSliderTimingController final : public Game {
public:
    static void describe(Schema<GameSliderTimingController>& s);

    void InitGame() override;
    /// Time-out: a miss.
    void EndTimer();
    /// The tap was inside the range: a super attack from `superAttackLevel` on, else a hit of strength e + 0.5.
    void GameWin();
    void SuperAttack();
    void MissAttack();
    void GameOver();
    void CloseGame();
    void CancelGame() override;

    Ref<SliderTiming> slider;
    bool isRun = false;
    float timer = 0.0f;      ///< seconds of game time since the round started
    float timeLimit = 5.0f;  ///< seconds before the round is a miss
    float superAttackLevel = 0.9f;

private:
    void onEnable() override;
    void onStart() override;
    void onLateFrame() override;
    void ResetGame() override;
    void stopSound();
    /// The press lands on the hit area of a ButtonClick.
    static bool pressOnButton();

    bool wasPaused = false;  ///< the last step found the battle paused
};

}  // namespace zarn
