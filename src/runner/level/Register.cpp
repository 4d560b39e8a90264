/*
 * Enters the level's components in the component type table, each under a string equal to its
 * class name. Nothing here is registered until the one function is called, so the call has to come
 * before content naming these components is loaded.
 */
#include "runner/level/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/level/CollectionCollect.h"
#include "runner/level/EndlessLevelsPatterns.h"
#include "runner/level/EnemiesContainer.h"
#include "runner/level/LianeScript.h"
#include "runner/level/MountainScript.h"
#include "runner/level/OrnamentRandomizerScript.h"
#include "runner/level/PalmBehaviourScript.h"
#include "runner/level/ParalaxBackgroundScript.h"
#include "runner/level/PatternsTrigger.h"
#include "runner/level/PlatformBlockGenerator.h"
#include "runner/level/PlatformEdgeScript.h"
#include "runner/level/PlatformSpawnerScript.h"
#include "runner/level/PterodactylBackground.h"
#include "runner/level/RandomObjectsSpawner.h"
#include "runner/level/RandomOrnamentsScript.h"
#include "runner/level/RandomSprite.h"
#include "runner/level/RecyclerScript.h"
#include "runner/level/SpawnInitScript.h"
#include "runner/level/SpawnerManager.h"
#include "runner/level/VekkBackgroundScript.h"

namespace zarn {

// The string is the key that content uses: a class may be renamed in C++ as long as its string
// stays.
void registerRunnerLevelComponents() {
    ComponentType::add<SpawnerManager>("SpawnerManager");
    ComponentType::add<EndlessLevelsPatterns>("EndlessLevelsPatterns");
    // SpawnerManager looks for this component on two fixed child paths and throws when either
    // lacks it.
    ComponentType::add<PlatformSpawnerScript>("PlatformSpawnerScript");
    ComponentType::add<PlatformBlockGenerator>("PlatformBlockGenerator");
    ComponentType::add<PlatformEdgeScript>("PlatformEdgeScript");
    ComponentType::add<RandomSprite>("RandomSprite");
    ComponentType::add<RecyclerScript>("RecyclerScript");
    ComponentType::add<PatternsTrigger>("PatternsTrigger");
    ComponentType::add<SpawnInitScript>("SpawnInitScript");
    ComponentType::add<EnemiesContainer>("EnemiesContainer");
    ComponentType::add<CollectionCollect>("CollectionCollect");
    ComponentType::add<RandomObjectsSpawner>("RandomObjectsSpawner");
    ComponentType::add<RandomOrnamentsScript>("RandomOrnamentsScript");
    // RandomOrnamentsScript looks for this on each ornament it lays; an ornament without it is
    // laid as it is.
    ComponentType::add<OrnamentRandomizerScript>("OrnamentRandomizerScript");
    // Scenery behind the track.
    ComponentType::add<ParalaxBackgroundScript>("ParalaxBackgroundScript");
    ComponentType::add<MountainScript>("MountainScript");
    ComponentType::add<PalmBehaviourScript>("PalmBehaviourScript");
    ComponentType::add<LianeScript>("LianeScript");
    // It follows the camera through SceneryCamera, which holds only static functions and so has no
    // entry here.
    ComponentType::add<PterodactylBackground>("PterodactylBackground");
    ComponentType::add<VekkBackgroundScript>("VekkBackgroundScript");
}

}  // namespace zarn
