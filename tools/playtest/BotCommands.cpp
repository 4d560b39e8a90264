#include "BotCommands.h"

#include <memory>

#include "Bot.h"
#include "CommandTable.h"
#include "Playtest.h"
#include "ScriptError.h"

namespace zarn::playtest {

namespace {

Step bot(Arguments& args) {
    const std::string how = args.word("casual, expert or off");
    args.end();
    if (how != "casual" && how != "expert" && how != "off")
        throw ScriptError("bot takes casual, expert or off, not '" + how + "'");
    return [how](Playtest& p) {
        if (how == "off") {
            p.setBot(nullptr);
            return;
        }
        // Its own stream, from the game's seed: the bot never draws one of the game's numbers.
        const BotSkill skill = how == "casual" ? BotSkill::casual : BotSkill::expert;
        p.setBot(std::make_unique<Bot>(skill, p.options().game.seed ^ 0x5bd1e995u));
    };
}

}  // namespace

void addBotCommands(CommandTable& table) { table.addCommand("bot", bot); }

}  // namespace zarn::playtest
