#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// One entry of a RandomObjectsSpawner: what it strews and how often. An entry whose minTime is 100 or more is off.
struct SpawnerScript {
    enum class SpawnType { PlatformObstacle = 0, Ornaments = 1, Collectible = 2 };

    SpawnType type = SpawnType::PlatformObstacle;
    TemplateRef gameObject;
    float minTime = 2, maxTime = 5;  ///< Seconds between spawns.

    static void describe(Schema<SpawnerScript>& s) {
        s.field("type", &SpawnerScript::type)
            .field("gameObject", &SpawnerScript::gameObject)
            .field("minTime", &SpawnerScript::minTime)
            .field("maxTime", &SpawnerScript::maxTime);
    }
};

template <>
inline const EnumNames<SpawnerScript::SpawnType> enumNames<SpawnerScript::SpawnType>{
    {"PlatformObstacle", SpawnerScript::SpawnType::PlatformObstacle},
    {"Ornaments", SpawnerScript::SpawnType::Ornaments},
    {"Collectible", SpawnerScript::SpawnType::Collectible}};

}  // namespace zarn
