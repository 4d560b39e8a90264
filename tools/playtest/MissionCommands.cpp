/*
 * Adds the `mission ID MEMBER` query, which checks both words while the script is read and looks
 * up the mission in the live tracker each time it is asked.
 */
#include "MissionCommands.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "ScriptError.h"
#include "progression/missions/MissionsManager.h"

namespace zarn::playtest {

void addMissionCommands(CommandTable& table) {
    table.addQuery("mission", [](Arguments& args) -> Query {
        const double id = args.number("ID");
        // Numbers arrive as doubles: 3.0 passes and becomes the id 3, while 2.5 would be cut to 2
        // by the cast below.
        if (id != std::floor(id)) throw ScriptError(fmt::format("a mission id is a whole number, not {}", id));
        std::string member = args.word("MEMBER");
        if (!xmlrecord::schemaFor<Mission>().has(member))
            throw ScriptError(fmt::format("a mission has no member '{}'", member));
        return [id = static_cast<int>(id), member](Playtest&) {
            // Fetched on each ask, because a script may be read before a tracker exists.
            MissionsManager* tracker = MissionsManager::live();
            if (!tracker) throw ScriptFailure("there is no mission tracker yet");
            for (const auto& list : tracker->MissionsModel().missionsArray)
                for (const Mission& mission : list) {
                    if (mission.id != id) continue;
                    std::string text;
                    xmlrecord::XmlContext context;
                    if (!xmlrecord::schemaFor<Mission>().memberText(mission, member, text, context))
                        throw ScriptFailure(context.error());
                    return Value::text(std::move(text));
                }
            // Reached only when no list holds the id, since the first match returns or throws.
            throw ScriptFailure(fmt::format("there is no mission {}", id));
        };
    });
}

}  // namespace zarn::playtest
