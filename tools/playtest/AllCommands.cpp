#include "AllCommands.h"

#include "GenericCommands.h"

namespace zarn::playtest {

void addAllCommands(CommandTable& table) {
    addGenericCommands(table);
    addGenericQueries(table);
}

}  // namespace zarn::playtest
