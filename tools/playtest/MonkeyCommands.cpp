#include "MonkeyCommands.h"

#include <fmt/format.h>

#include "CommandTable.h"
#include "Monkey.h"
#include "Playtest.h"
#include "ScriptError.h"

namespace zarn::playtest {

namespace {

/// `monkey SECONDS`: random taps, drags, keys, Back, pauses and answers to adverts for that much game time, from
/// wherever the game stands, with the wallet looked at and the main menu reached every few minutes. Then it says
/// which scenes it saw, and how long it was in each.
Step monkey(Arguments& args) {
    const double seconds = args.number("SECONDS");
    args.end();
    if (seconds <= 0) throw ScriptError("monkey takes a number of seconds above 0");
    return [seconds](Playtest& p) {
        p.host();
        p.setBot(nullptr);
        // Its own stream, from the game's seed: the monkey never draws one of the game's numbers.
        Monkey monkey(p.options().game.seed ^ 0x6d6b7921u);
        monkey.play(p, seconds);
        p.out() << fmt::format("monkey: {} s, back to the main menu {} time{}; scenes seen:\n{}", seconds,
                               monkey.checks(), monkey.checks() == 1 ? "" : "s", monkey.seen())
                << std::flush;
    };
}

}  // namespace

void addMonkeyCommands(CommandTable& table) { table.addCommand("monkey", monkey); }

}  // namespace zarn::playtest
