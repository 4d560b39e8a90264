#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Bot.h"
#include "platform/input/KeyCode.h"
#include "platform/system/Random.h"

namespace zarn::playtest {

class Playtest;

/// The player who presses everything: random taps (mostly on buttons that are on screen and would take the
/// press), drags, keys of the game's key map, Back, the application sent behind and brought back, answers to
/// adverts and waits, in every scene it comes to. In runs and battles it now and then hands over to the bot for a
/// stretch, so that it gets beyond the first obstacle, to the battles and the end of a level.
///
/// Every few minutes it looks at the wallet, which must never be negative, and goes back to the main menu as a
/// player would (Back, closing dialogs, leaving a run through its pause menu) within a bounded time; then it goes
/// on from there. Either failing is a ScriptFailure that says where the game stood.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    /// Plays `seconds` of game time from wherever the game stands, and goes back to the main menu at the end.
    void play(Playtest& playtest, double seconds);
    /// The scenes it has seen and the time spent in each, and how often a comic came and a level was won or lost,
    /// one a line.
    std::string seen() const;
    /// How many times it went back to the main menu to check.
    int checks() const { return checks_; }

private:
    enum class Kind { Idle, Tap, Drag, Key, Suspended, Bot };
    /// What the monkey is doing over several frames.
    struct Gesture {
        Kind kind = Kind::Idle;
        int left = 0;   ///< frames
        int moves = 0;  ///< the frames of a drag in which the finger moves
        glm::vec2 from{0.0f}, to{0.0f};
        KeyCode key = KeyCode::None;
    };

    /// One frame: looks, acts, and runs the frame.
    void step(Playtest& playtest);
    void act(Playtest& playtest);
    /// Goes on with the gesture under way; false when there is none.
    bool goOn(Playtest& playtest);
    void begin(Playtest& playtest);
    /// Answers the advert showing, after a moment, one of the ways a player does.
    void answerAdvert(Playtest& playtest);
    /// Lets go of the finger, keys and bot, so that nothing is left held.
    void letGo(Playtest& playtest);
    void checkWallet(Playtest& playtest) const;
    /// Goes back to the main menu's start panel; a ScriptFailure when it cannot within a bounded time.
    void reachMenu(Playtest& playtest);
    /// The centre on screen of a random button that would take a press there; false when none is in view.
    bool pickButton(glm::vec2& at);
    glm::vec2 anywhere();
    void note();

    Random random_;
    Bot bot_;
    Gesture gesture_;
    double now_ = 0;
    double nextCheck_ = 0;
    int advertWait_ = -1;  ///< frames before the advert showing is answered; -1 when none is
    int checks_ = 0;
    std::map<std::string, long long> seen_;  ///< frames in each scene
    std::map<std::string, int> momentsSeen_;
    std::array<bool, 3> inMoment_{};  ///< whether each of the moments counted is showing
};

}  // namespace zarn::playtest
