#pragma once

#include <cstdint>
#include <memory>

namespace zarn::playtest {

class BattleBot;
class Playtest;
class RunBot;
class TutorialBot;

/// How well the bot plays: how long it needs to react to what comes into view, how far it may miss its
/// moment, and how often it can tap.
struct BotSkill {
    double reactSeconds;
    double missSeconds;  ///< each move comes up to this much late
    double tapsPerSecond;

    static const BotSkill casual;
    static const BotSkill expert;
};

/// The player the `bot` command switches on. Before every frame it looks at the screen and answers through the
/// input layer alone, as a player would: it changes no state of the game and draws no random number of the
/// game's. It plays runs, the runner tutorials and the mini-games of battles; it leaves dialogs alone.
class Bot {
public:
    Bot(BotSkill skill, std::uint32_t seed);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Looks and acts, once before each frame.
    void act(Playtest& playtest);
    /// Lets go of whatever it holds, for when it is switched off.
    void letGo(Playtest& playtest);

private:
    std::unique_ptr<RunBot> run_;
    std::unique_ptr<TutorialBot> tutorial_;
    std::unique_ptr<BattleBot> battle_;
};

}  // namespace zarn::playtest
