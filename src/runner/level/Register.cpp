#include "runner/level/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/level/LianeScript.h"
#include "runner/level/MountainScript.h"
#include "runner/level/PalmBehaviourScript.h"
#include "runner/level/ParalaxBackgroundScript.h"
#include "runner/level/PterodactylBackground.h"
#include "runner/level/VekkBackgroundScript.h"

namespace zarn {

void registerRunnerLevelComponents() {
    // Scenery behind the track.
    ComponentType::add<ParalaxBackgroundScript>("ParalaxBackgroundScript");
    ComponentType::add<MountainScript>("MountainScript");
    ComponentType::add<PalmBehaviourScript>("PalmBehaviourScript");
    ComponentType::add<LianeScript>("LianeScript");
    ComponentType::add<PterodactylBackground>("PterodactylBackground");
    ComponentType::add<VekkBackgroundScript>("VekkBackgroundScript");
}

}  // namespace zarn
