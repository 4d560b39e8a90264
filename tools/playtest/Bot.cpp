#include "Bot.h"

#include "RunBot.h"

namespace zarn::playtest {

const BotSkill BotSkill::casual{0.25, 0.05, 5};
const BotSkill BotSkill::expert{0.15, 0.0, 8};

Bot::Bot(BotSkill skill, std::uint32_t seed) : run_(std::make_unique<RunBot>(skill, seed)) {}

Bot::~Bot() = default;

void Bot::act(Playtest& playtest) { run_->act(playtest); }

void Bot::letGo(Playtest& playtest) { run_->letGo(playtest); }

}  // namespace zarn::playtest
