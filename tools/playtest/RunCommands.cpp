#include "RunCommands.h"

#include "CommandTable.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "app/GameHost.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/Model.h"
#include "platform/scene/World.h"

namespace zarn::playtest {

namespace {

/// How long the game may take from its first scene to the main menu.
constexpr double startUpSeconds = 30;

/// The game starts as `zarn` does and reaches its main menu, where the player picks a run; the menu leaves its
/// mode and number behind, and no run to continue.
void startRun(Playtest& p, Model::GameStates mode, int level) {
    if (!p.started()) {
        p.start("");
        const auto inMenu = [&p] { return p.host().world().activeScene().name() == Constants::GAME_SCENE_MAINMENU; };
        if (!p.until(startUpSeconds, inMenu))
            throw ScriptFailure("the game did not reach its main menu: is consent answered (given familiar)?");
    }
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
