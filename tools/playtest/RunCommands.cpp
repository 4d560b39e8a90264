#include "RunCommands.h"

#include "CommandTable.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "app/GameHost.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/Model.h"
#include "platform/scene/World.h"
#include "runner/run/RunnerGameController.h"
#include "vs/combat/VSModel.h"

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

/// The game reaches its main menu when it has not started yet; then the blackboard is set as a level's battle
/// trigger sets it (the run waits to go on after the fight, frozen at this moment), and the battle scene loads.
/// "stage N" fights with the hero's body of stage N, as a run of a later chapter leaves it; otherwise the body is
/// the one the last run used.
Step startBattle(Arguments& args) {
    const double level = args.number("LEVEL");
    const double enemy = args.number("ENEMY");
    bool boss = false;
    double stage = 0;
    const char* usage = "start battle takes LEVEL ENEMY and then only \"boss\" and \"stage N\"";
    while (!args.done()) {
        const std::string word = args.word("boss|stage");
        if (word == "boss" && !boss) {
            boss = true;
        } else if (word == "stage" && stage == 0) {
            stage = args.number("STAGE");
            if (stage < 1 || stage > 5 || stage != static_cast<int>(stage))
                throw ScriptError("start battle's stage is a hero stage from 1 to 5");
        } else {
            throw ScriptError(usage);
        }
    }
    args.end();
    if (level < 1 || level > 63 || level != static_cast<int>(level))
        throw ScriptError("start battle takes a level from 1 to 63");
    if (enemy < 1 || enemy > 8 || enemy != static_cast<int>(enemy))
        throw ScriptError("start battle takes an enemy from 1 to 8");
    return [level = static_cast<int>(level), enemy = static_cast<int>(enemy), boss,
            stage = static_cast<int>(stage)](Playtest& p) {
        if (!p.started()) {
            p.start("");
            const auto inMenu = [&p] {
                return p.host().world().activeScene().name() == Constants::GAME_SCENE_MAINMENU;
            };
            if (!p.until(startUpSeconds, inMenu))
                throw ScriptFailure("the game did not reach its main menu: is consent answered (given familiar)?");
        }
        if (Model::GAME_STATE == Model::GameStates::State_Endless)
            Model::GAME_STATE = Model::GameStates::State_Standard;
        GameManagerScript::CurrentLevelNumber = level;
        GameManagerScript::IsResumedOrRessurect = true;
        GameManagerScript::CURRENT_VS_ENEMY = enemy;
        GameManagerScript::BOSS_VS = boss ? enemy : 0;
        if (stage != 0) GameManagerScript::Instance()->currentHeroState = stage;
        RunnerGameController::vsStartTime = static_cast<float>(p.host().world().time().time);
        p.start(Constants::GAME_SCENE_VS);
    };
}

/// The life a fighter has in the fight's numbers, which the bars show only at the end of each round.
Query battleLife(Arguments& args) {
    const std::string who = args.word("hero|enemy");
    if (who != "hero" && who != "enemy") throw ScriptError("battle life takes hero or enemy");
    return [hero = who == "hero"](Playtest&) { return Value::number(hero ? VSModel::LIFE_HERO : VSModel::LIFE_ENEMY); };
}

}  // namespace

void addRunCommands(CommandTable& table) {
    table.addCommand("start level", startLevel);
    table.addCommand("start endless", startEndless);
    table.addCommand("start battle", startBattle);
    table.addQuery("battle life", battleLife);
}

}  // namespace zarn::playtest
