/*
 * The word is checked while the command is parsed, so a wrong one is a ScriptError before any step
 * exists; whether an advert is showing is known only when the returned step runs, hence
 * ScriptFailure there.
 */
#include "AdvertCommands.h"

#include "Playtest.h"
#include "ScriptError.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn::playtest {

namespace {

Step advert(Arguments& args) {
    const std::string how = args.word("watch or skip");
    args.end();
    if (how != "watch" && how != "skip") throw ScriptError("advert takes watch or skip, not '" + how + "'");
    const bool watch = how == "watch";
    return [watch](Playtest& p) {
        p.host();
        HouseAdPackage* package = HouseAdPackage::current();
        if (!package || !package->answer(watch)) throw ScriptFailure("no advert is showing");
    };
}

}  // namespace

void addAdvertCommands(CommandTable& table) { table.addCommand("advert", advert); }

}  // namespace zarn::playtest
