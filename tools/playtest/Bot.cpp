#include "Bot.h"

#include "BattleBot.h"
#include "RunBot.h"
#include "TutorialBot.h"

namespace zarn::playtest {

// Five taps per second makes BattleBot wait at least 0.2 s between taps.
const BotSkill BotSkill::casual{0.25, 0.05, 5};
const BotSkill BotSkill::expert{0.15, 0.0, 8};

Bot::Bot(BotSkill skill, std::uint32_t seed)
    : run_(std::make_unique<RunBot>(skill, seed)),
      tutorial_(std::make_unique<TutorialBot>(skill)),
      battle_(std::make_unique<BattleBot>(skill, seed ^ 0x9e3779b9u)) {}

Bot::~Bot() = default;

void Bot::act(Playtest& playtest) {
    // Asked first every frame, as its clock advances one frame per call; it also returns true
    // while waiting out its reaction time, keeping the other two idle.
    if (battle_->act(playtest)) return;
    if (!tutorial_->act(playtest)) run_->act(playtest);
}

void Bot::letGo(Playtest& playtest) {
    battle_->letGo(playtest);
    tutorial_->letGo(playtest);
    run_->letGo(playtest);
}

}  // namespace zarn::playtest
