#include "RunCommands.h"

#include "CommandTable.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/Model.h"

namespace zarn::playtest {

namespace {

/// What the menu leaves behind when the player picks a run: its mode and number, and no run to continue.
void startRun(Playtest& p, Model::GameStates mode, int level) {
    Model::GAME_STATE = mode;
    GameManagerScript::CurrentLevelNumber = level;
    GameManagerScript::IsResumedOrRessurect = false;
    p.start(Constants::GAME_SCENE_RUN);
}

Step startLevel(Arguments& args) {
    const double number = args.number("N");
    args.end();
    if (number < 1 || number > 63 || number != static_cast<int>(number))
        throw ScriptError("start level takes a level from 1 to 63");
    const int level = static_cast<int>(number);
    return [level](Playtest& p) { startRun(p, Model::GameStates::State_Standard, level); };
}

Step startEndless(Arguments& args) {
    args.end();
    return [](Playtest& p) { startRun(p, Model::GameStates::State_Endless, 1); };
}

}  // namespace

void addRunCommands(CommandTable& table) {
    table.addCommand("start level", startLevel);
    table.addCommand("start endless", startEndless);
}

}  // namespace zarn::playtest
