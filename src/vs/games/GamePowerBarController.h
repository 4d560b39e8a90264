#pragma once

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/games/Game.h"

namespace zarn {

class VSBarScript;

/// The power-bar game: the bar of the scene object "PowerBar" starts at 35 and falls 0.1 a frame, and every new
/// touch (or mouse press), anywhere on the screen, pushes it up. Filling it (100 or more) is a super attack,
/// emptying it (0 or less) a miss, and when the time runs out the bar's height sets the strength of the hit:
/// effectiveness = value / 100 + 0.5. The rise per touch and the time limit come from the fight's difficulty,
/// read once at the game's first start in the scene. The game's own AudioSource plays while a round runs.
class GamePowerBarController final : public Game {
public:
    /// One row of the difficulty table: rise of the bar per new touch, seconds a round may last.
    struct Tuning {
        float increaseFactor;
        float timeLimit;
    };
    /// Rows by VSDifficultLevel::VS_DIFFICULT_LVL, veryEasy first.
    static constexpr std::array<Tuning, VSDifficultLevel::bucketCount> table{
        {{15, 5}, {12, 5}, {10, 5}, {4, 4}, {3, 4}, {2, 3}}};

    static void describe(Schema<GamePowerBarController>& s);

    /// Entry animation and delayed start; the bar is told to show `startValue` when it is next enabled.
    void Show() override;
    void InitGame() override;
    /// Time-out: a hit of the bar's strength.
    void EndTimer();
    void MissAttack();
    void SuperAttack();
    /// End the round without a report.
    void GameOver();
    void GameWin();
    void CloseGame();
    void CancelGame() override;

    Ref<VSBarScript> bar;          ///< of the scene object "PowerBar"; its CurrentValue is the game's state
    bool isRun = false;            ///< the round runs: the per-frame step works
    float decreaseFactor = 0.1f;   ///< fall of the bar per frame
    float increaseFactor = 10.0f;  ///< rise per new touch; set from the table at the first start
    float startValue = 35.0f;      ///< bar value at the start of a round
    float timer = 0.0f;            ///< seconds of game time since the round started
    float timeLimit = 5.0f;        ///< seconds a round may last; set from the table at the first start

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void findBar();
    /// Stops the sound; the round no longer runs.
    void endRound();

    bool barReset_ = false;  ///< the bar was reset to a maximum of 100 and the value 0, once for the scene
};

}  // namespace zarn
