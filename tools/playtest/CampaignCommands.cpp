#include "CampaignCommands.h"

#include "Campaign.h"
#include "CommandTable.h"
#include "Playtest.h"
#include "ScriptError.h"

namespace zarn::playtest {

namespace {

/// Game time a whole campaign may take, far beyond what one needs: seven chapters of levels tried again and again.
constexpr double campaignLimitSeconds = 24 * 3600;

/// `campaign casual|expert`: the bot plays on from here, through the menus, to the end of the outro.
Step campaign(Arguments& args) {
    const std::string how = args.word("casual or expert");
    args.end();
    if (how != "casual" && how != "expert") throw ScriptError("campaign takes casual or expert, not '" + how + "'");
    const BotSkill skill = how == "casual" ? BotSkill::casual : BotSkill::expert;
    return [skill](Playtest& p) {
        p.host();
        // The campaign's own bot plays; one switched on before lets go first.
        p.setBot(nullptr);
        Campaign player(skill, p.options().game.seed ^ 0x5bd1e995u);
        if (!p.until(campaignLimitSeconds, [&] { return player.act(p); }))
            throw ScriptFailure("the campaign did not reach the end of the outro: " + player.whereabouts(p));
    };
}

}  // namespace

void addCampaignCommands(CommandTable& table) { table.addCommand("campaign", campaign); }

}  // namespace zarn::playtest
