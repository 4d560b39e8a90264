#include "CoreCommands.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>

#include "CommandTable.h"
#include "GivenSaves.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "core/state/GameManagerScript.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn::playtest {

namespace {

template <class T>
const RecordSchema<T>& schema() {
    return xmlrecord::schemaFor<T>();
}

/// A member name of record T, checked while the script is read.
template <class T>
std::string memberName(Arguments& args, const char* record) {
    std::string name = args.word("MEMBER");
    if (!schema<T>().has(name)) throw ScriptError(fmt::format("the {} has no member '{}'", record, name));
    return name;
}

/// A whole number of at least `least`.
int wholeNumber(Arguments& args, const char* what, int least) {
    const double n = args.number(what);
    if (n != std::floor(n) || n < least || n > 1e6)
        throw ScriptError(fmt::format("{} must be a whole number from {}, not {}", what, least, formatNumber(n)));
    return static_cast<int>(n);
}

GivenSaves saves(Playtest& p) {
    // The script is read whole before it runs, so a `given` after `start` is found only here; it is still the
    // script's fault.
    if (p.started()) throw ScriptError("'given' comes before 'start': the game has loaded its saves already");
    return GivenSaves(p.options().game.dataFolder, p.options().game.contentRoots);
}

GameManagerScript& manager() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) throw ScriptFailure("there is no game manager yet: its records are not loaded");
    return *manager;
}

template <class T>
Value memberValue(const T& record, const std::string& member) {
    std::string text;
    xmlrecord::XmlContext context;
    if (!schema<T>().memberText(record, member, text, context)) throw ScriptFailure(context.error());
    return Value::text(std::move(text));
}

/// A member of the hero record and a value it takes, both checked while the script is read.
std::pair<std::string, std::string> heroMemberAndValue(Arguments& args, const char* command) {
    std::string member = memberName<HeroGameState>(args, "hero record");
    std::string value = args.token("VALUE").text;
    HeroGameState check;
    xmlrecord::XmlContext context;
    if (!schema<HeroGameState>().setMemberText(check, member, value, context))
        throw ScriptError(std::string(command) + ": " + context.error());
    return {std::move(member), std::move(value)};
}

Step givenHero(Arguments& args) {
    auto [member, value] = heroMemberAndValue(args, "given hero");
    return [member = member, value = value](Playtest& p) {
        saves(p).editHero([&](HeroGameState& hero) {
            xmlrecord::XmlContext set;
            schema<HeroGameState>().setMemberText(hero, member, value, set);
        });
    };
}

/// Changes a member of the live hero record, as a fixture between steps (the wallet before a purchase). The rules
/// read the new value from then on; nothing is told of the change, so a display of it catches up at its next one.
Step setHero(Arguments& args) {
    auto [member, value] = heroMemberAndValue(args, "set hero");
    return [member = member, value = value](Playtest& p) {
        p.host();
        xmlrecord::XmlContext set;
        schema<HeroGameState>().setMemberText(manager().heroGameState, member, value, set);
    };
}

Step givenSettings(Arguments& args) {
    const std::string member = memberName<Settings>(args, "settings record");
    const std::string value = args.token("VALUE").text;
    Settings check;
    xmlrecord::XmlContext context;
    if (!schema<Settings>().setMemberText(check, member, value, context))
        throw ScriptError("given settings: " + context.error());
    return [member, value](Playtest& p) {
        saves(p).editSettings([&](Settings& settings) {
            xmlrecord::XmlContext set;
            schema<Settings>().setMemberText(settings, member, value, set);
        });
    };
}

Step givenCompleted(Arguments& args) {
    const int count = wholeNumber(args, "N", 0);
    return [count](Playtest& p) {
        saves(p).editLevels([&](std::vector<GameLevel>& levels) {
            if (count > static_cast<int>(levels.size()))
                throw ScriptError(fmt::format("given completed {}: there are {} levels", count, levels.size()));
            for (int i = 0; i < count; ++i)
                levels[static_cast<size_t>(i)].LevelStatus = GameLevel::LevelStatuses::Completed;
            if (count < static_cast<int>(levels.size())) {
                GameLevel& next = levels[static_cast<size_t>(count)];
                if (next.LevelStatus == GameLevel::LevelStatuses::Locked)
                    next.LevelStatus = GameLevel::LevelStatuses::Unlocked;
            }
        });
    };
}

/// The day of the month the game starts on: the given date, else today's.
int startDay(const PlaytestOptions& options) {
    if (options.game.startDate) return options.game.startDate->day();
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

Step givenFamiliar(Arguments&) {
    return [](Playtest& p) {
        const GivenSaves given = saves(p);
        const int today = startDay(p.options());
        given.editHero([&](HeroGameState& hero) {
            hero.setFirstAppStart(false);
            hero.vsTutorialShownFirstTime = false;
            hero.vsPowerTutorialWasShown = true;
            hero.tutorialIndestructibilityShown = true;
            hero.tutorialDoubleJumpShown = true;
            hero.tutorialToughSkinShown = true;
            hero.tutorialTimeSlowShown = true;
            hero.tutorialNewControlsDisplayed = true;
            hero.firstStartSlotMachine = false;
            hero.showRateDialog = false;
            // The promotion popups show once a day: today's counts as shown.
            hero.lastPopupDisplayDay = today;
            hero.lastPopupPlusVersionDisplayDay = today;
        });
        given.editSettings([](Settings& settings) { settings.isAdsButtonTutorialShow = true; });
        given.setNumber(HouseAdPackage::consentKey, 1);
        given.editLevels([](std::vector<GameLevel>& levels) {
            for (GameLevel& level : levels) level.tutorialShowed = true;
        });
    };
}

/// `given tutorials`, after `given familiar`: the level tutorials and the first battle's tutorials are to be shown
/// again.
Step givenUnseenTutorials(Arguments&) {
    return [](Playtest& p) {
        const GivenSaves given = saves(p);
        given.editHero([](HeroGameState& hero) { hero.vsTutorialShownFirstTime = true; });
        given.editLevels([](std::vector<GameLevel>& levels) {
            for (GameLevel& level : levels) level.tutorialShowed = false;
        });
    };
}

}  // namespace

void addCoreCommands(CommandTable& table) {
    table.addCommand("given hero", givenHero);
    table.addCommand("given settings", givenSettings);
    table.addCommand("set hero", setHero);
    table.addCommand("given completed", givenCompleted);
    table.addCommand("given familiar", givenFamiliar);
    table.addCommand("given tutorials", givenUnseenTutorials);
    table.addQuery("hero", [](Arguments& args) -> Query {
        const std::string member = memberName<HeroGameState>(args, "hero record");
        return [member](Playtest&) { return memberValue(manager().heroGameState, member); };
    });
    table.addQuery("settings", [](Arguments& args) -> Query {
        const std::string member = memberName<Settings>(args, "settings record");
        return [member](Playtest&) { return memberValue(manager().settings, member); };
    });
    // The run being played, as the heads-up display shows it: `run state` (alive, dead, win, ...), `run life`,
    // `run unhurt` (no life lost and no death yet), `run score`, `run meat`.
    table.addQuery("run", [](Arguments& args) -> Query {
        const std::string what = args.word("state, life, unhurt, score or meat");
        if (what != "state" && what != "life" && what != "unhurt" && what != "score" && what != "meat")
            throw ScriptError("run takes state, life, unhurt, score or meat, not '" + what + "'");
        return [what](Playtest&) {
            const HeroGameState& hero = manager().heroGameState;
            if (what == "state") {
                for (const auto& [name, state] : enumNames<HeroGameState::HeroStates>)
                    if (state == hero.currentState) return Value::text(std::string(name));
            }
            if (what == "life") return Value::number(hero.currentLifePoints);
            if (what == "score") return Value::number(hero.currentScore);
            if (what == "meat") return Value::number(hero.levelMeatsCollected);
            return Value::boolean(hero.currentLifePoints >= hero.initialLifePoints && hero.levelDeaths == 0);
        };
    });
    table.addQuery("level", [](Arguments& args) -> Query {
        const int number = wholeNumber(args, "N", 1);
        const std::string member = memberName<GameLevel>(args, "level entry");
        return [number, member](Playtest&) {
            const std::vector<GameLevel>& levels = manager().gameLevels.gameLevelsArray;
            if (number > static_cast<int>(levels.size()))
                throw ScriptFailure(fmt::format("there is no level {}: the table has {}", number, levels.size()));
            return memberValue(levels[static_cast<size_t>(number - 1)], member);
        };
    });
}

}  // namespace zarn::playtest
