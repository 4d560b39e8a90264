#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/scene/Handle.h"
#include "vs/games/Game.h"

namespace zarn {

/// The quick-tap game: several rings appear at once in random slots of `pointsArray` and fill up over their
/// loading animation; the player taps every ring before any of them is full. Tapping the last ring is a hit whose
/// strength depends on how early in its loading it was tapped (1.5 in the first half, down to 1.0 at the end); a
/// ring that fills up first is a miss. It never reports a super attack.
///
/// Each slot holds a ring: a ProgressCircleAnimator (or a ProgressCircleController) with a 2D collider on the same
/// object tagged "Enemy". The number of rings comes from the fight's difficulty, drawn once at the game's first
/// start in the scene, so every quick-tap round of one battle shows the same count.
class GameQuickTap final : public Game {
public:
    /// Rings per round by VSDifficultLevel::VS_DIFFICULT_LVL, veryEasy first: lowest and highest, both included.
    static constexpr std::array<std::pair<int, int>, 6> table{{{1, 3}, {1, 4}, {3, 4}, {4, 6}, {5, 6}, {6, 7}}};

    static void describe(Schema<GameQuickTap>& s);

    void InitGame() override;
    /// Activates a slot drawn uniformly from those not used yet in this round.
    void ShowRandomPoint();
    /// A tap at a world point: "Clicked" by name on the ring whose collider is there, when it is tagged "Enemy".
    void checkTouch(glm::vec3 pos);
    /// One ring was tapped `animDuration` (0..1) into its loading; the last one wins the round.
    void ClosePoint(float animDuration);
    /// The hit of the round, from the loading time of the last ring tapped.
    void WinGame(float animDuration);
    /// A ring filled up: a miss, while the round runs; nothing once it has ended.
    void EndTime();
    void CloseGame();
    float GetLoadingSpeed() const { return speed; }
    void CancelGame() override;

    /// The hit's effectiveness for a ring tapped `t` (0..1) into its loading: 1.5 up to halfway, then falling
    /// linearly to 1.0 at the end.
    static float effectivenessOf(float t);

    std::vector<Ref<Object>> pointsArray;  ///< the ring slots; at least as many as the largest count (7)
    float speed = 1.0f;                    ///< playback speed of the rings' loading
    int pointsNumber = 3;                  ///< rings per round; drawn from the table at the first start
    std::vector<int> pointsPool;           ///< slot indices not used yet in this round
    bool isRun = false;
    int currentPointsNumber = 0;  ///< rings still to tap in this round

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
};

}  // namespace zarn
