#pragma once

#include "Bot.h"

namespace zarn::playtest {

class Playtest;

/// The bot's answer to a tutorial. In a runner tutorial, once the finger has been in view for its reaction time, it
/// presses what the finger points at, the beating button, as a player would: a tap on it with touch, or with keys
/// the key whose cap the button shows, held for a moment (a duck is held until the stage has run on a little). A
/// battle tutorial it watches for a couple of seconds and closes with its check button.
class TutorialBot {
public:
    explicit TutorialBot(BotSkill skill) : skill_(skill) {}

    /// Whether a tutorial is showing; then it has looked and maybe acted, and the other hands wait.
    bool act(Playtest& playtest);
    void letGo(Playtest& playtest);

private:
    /// Closes a battle tutorial once it has been watched; whether one is showing.
    bool closeBattleTutorial(Playtest& playtest);

    BotSkill skill_;
    double now_ = 0;
    double fingerSince_ = -1;    ///< when the finger came into view, or -1
    double releaseAt_ = -1;      ///< when what it holds is let go, or -1
    int heldKey_ = -1;           ///< the key held, or -1 for the pointer
    double watchingSince_ = -1;  ///< when the battle tutorial on screen came, or -1
};

}  // namespace zarn::playtest
