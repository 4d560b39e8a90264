#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"
#include "runner/level/SpawnerScript.h"

namespace zarn {

class PlatformSpawnerScript;

/// Strews ornaments on the level's rows at random intervals, each entry on its own clock. Rows accept an ornament
/// only where it fits on their strip (PlatformSpawnerScript::SpawnOrnamentOnPlatform). Runs until stopped or until
/// its object is disabled.
class RandomObjectsSpawner final : public Component {
public:
    enum class SpawnModes { All = 0, OnlyOrnaments = 1, OrnamentsAndCollectibles = 2 };
    /// An entry whose minTime reaches this is switched off.
    static constexpr float offTime = 100.0f;

    SpawnModes SpawnMode = SpawnModes::All;
    std::vector<SpawnerScript> SpawnerObjectsArray;
    std::vector<Ref<PlatformSpawnerScript>> platforms;

    static void describe(Schema<RandomObjectsSpawner>& s);

    void StartSpawning(SpawnModes mode);
    void stopSpawning() { stopAll(); }
    Routine Spawn(SpawnerScript script);
};

template <>
inline const EnumNames<RandomObjectsSpawner::SpawnModes> enumNames<RandomObjectsSpawner::SpawnModes>{
    {"All", RandomObjectsSpawner::SpawnModes::All},
    {"OnlyOrnaments", RandomObjectsSpawner::SpawnModes::OnlyOrnaments},
    {"OrnamentsAndCollectibles", RandomObjectsSpawner::SpawnModes::OrnamentsAndCollectibles}};

}  // namespace zarn
