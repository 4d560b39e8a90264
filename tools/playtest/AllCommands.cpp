#include "AllCommands.h"

#include "AdvertCommands.h"
#include "CoreCommands.h"
#include "GenericCommands.h"

namespace zarn::playtest {

void addAllCommands(CommandTable& table) {
    addGenericCommands(table);
    addGenericQueries(table);
    addAdvertCommands(table);
    addCoreCommands(table);
}

}  // namespace zarn::playtest
