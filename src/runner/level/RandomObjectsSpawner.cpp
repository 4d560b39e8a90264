/*
 * Runs one timer routine per switched-on entry; each turn of an ornament entry offers a pooled
 * copy to one randomly drawn row, which accepts it or turns it away. Starting ends the earlier
 * routines first, so a second start does not double the ornaments.
 */
#include "runner/level/RandomObjectsSpawner.h"

#include <algorithm>

#include "core/CoreServices.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/system/SystemServices.h"
#include "runner/level/PlatformSpawnerScript.h"

namespace zarn {

void RandomObjectsSpawner::describe(Schema<RandomObjectsSpawner>& s) {
    s.field("SpawnMode", &RandomObjectsSpawner::SpawnMode)
        .field("SpawnerObjectsArray", &RandomObjectsSpawner::SpawnerObjectsArray)
        .field("platforms", &RandomObjectsSpawner::platforms)
        .method("StartSpawning", &RandomObjectsSpawner::StartSpawning)
        .method("stopSpawning", &RandomObjectsSpawner::stopSpawning);
}

void RandomObjectsSpawner::StartSpawning(SpawnModes mode) {
    stopAll();
    SpawnMode = mode;
    for (const auto& entry : SpawnerObjectsArray)
        if (entry.minTime < offTime) start(Spawn(entry));
}

Routine RandomObjectsSpawner::Spawn(SpawnerScript script) {
    Random& random = CoreServices::current().system.gameRandom;
    for (;;) {
        // The lower bound is raised to 0.2 s: a minTime of 0 with a maxTime of 3 draws from 0.2 to
        // 3.
        co_await seconds(random.range(std::max(0.2f, script.minTime), script.maxTime));
        if (platforms.empty()) co_return;
        // A row that no longer exists gives null and costs only this turn; the routine goes on.
        PlatformSpawnerScript* row = platforms[random.range(0, static_cast<int>(platforms.size()))].tryGet();
        if (script.type != SpawnerScript::SpawnType::Ornaments) co_return;
        if (row && script.gameObject) {
            Object& laid = zarn::Spawn(script.gameObject.object, row->position());
            row->SpawnOrnamentOnPlatform(laid);
        }
    }
}

}  // namespace zarn
