/*
 * Passes one caller-owned table through each registrar in turn; a new floor needs both its include
 * and its call here, or its commands stay out of the table this function fills.
 */
#include "AllCommands.h"

#include "AdvertCommands.h"
#include "BotCommands.h"
#include "CampaignCommands.h"
#include "CoreCommands.h"
#include "GenericCommands.h"
#include "MissionCommands.h"
#include "MonkeyCommands.h"
#include "RunCommands.h"

namespace zarn::playtest {

void addAllCommands(CommandTable& table) {
    addGenericCommands(table);
    addGenericQueries(table);
    addAdvertCommands(table);
    addBotCommands(table);
    addCampaignCommands(table);
    addCoreCommands(table);
    addMissionCommands(table);
    addMonkeyCommands(table);
    addRunCommands(table);
}

}  // namespace zarn::playtest
