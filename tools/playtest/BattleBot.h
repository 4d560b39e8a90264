#pragma once

#include <map>
#include <optional>

#include <glm/vec2.hpp>

#include "Bot.h"
#include "platform/system/Random.h"

namespace zarn {
class Object;
}

namespace zarn::playtest {

/// The bot's hand in a battle. It plays the round's mini-game as a player would, by pointer alone: it taps
/// the power bar up as fast as it can tap, taps each ring of the quick tap once it has noticed it, taps the
/// slider when the arrow comes to the middle of the range, and circles the spinner clockwise. It reacts only
/// after its reaction time, taps no faster than its skill allows and comes up to its miss late; while the
/// battle is paused, or no game runs, it waits.
class BattleBot {
public:
    BattleBot(BotSkill skill, std::uint32_t seed);

    /// One look and at most one move before a frame. False when no battle's game is in play, so that the run's
    /// hands may act instead.
    bool act(Playtest& playtest);
    void letGo(Playtest& playtest);

private:
    enum class Game { None, PowerBar, QuickTap, Slider, Spin };

    Game runningGame(const Playtest& playtest) const;
    void playPowerBar(Playtest& playtest);
    void playQuickTap(Playtest& playtest);
    void playSlider(Playtest& playtest);
    void playSpin(Playtest& playtest);
    /// Presses at a screen point for one frame (released before the next).
    void tap(Playtest& playtest, glm::vec2 screen);
    bool mayTap() const;
    /// A point of the screen that holds no button, for taps that may land anywhere.
    static glm::vec2 openGround();

    BotSkill skill_;
    Random random_;
    double now_ = 0;
    Game playing_ = Game::None;
    double playingSince_ = 0;  ///< when the game now in play was first seen running
    double lastTap_ = -1e9;
    bool tapDown_ = false;         ///< a tap's press is down and comes up before the next frame
    std::optional<double> tapAt_;  ///< a tap decided and waiting for its moment
    bool circling_ = false;        ///< a finger is down on the spinner
    float angle_ = 0;              ///< where the finger stands around the spinner, degrees counter-clockwise
    std::optional<float> lastArrowX_;
    bool tappedSlider_ = false;  ///< the slider takes one tap a round
    std::map<const Object*, double> firstSeen_;
};

}  // namespace zarn::playtest
