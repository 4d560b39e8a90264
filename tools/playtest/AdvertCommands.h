#pragma once

#include "CommandTable.h"

namespace zarn::playtest {

/// `advert watch|skip`: answers the advert that is showing. Watching lets a rewarded one run to its end (its
/// reward follows a frame later), skipping ends it without one; an interstitial closes either way. Fails when
/// no advert is showing.
void addAdvertCommands(CommandTable& table);

}  // namespace zarn::playtest
