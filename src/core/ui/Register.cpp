/*
 * Enters component types in ComponentType under fixed name strings, one add call per type.
 */
#include "core/ui/Register.h"

#include "core/ui/BitmapTextSortingLayerScript.h"
#include "core/ui/ObjectLevelShaker.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/OrderInLayer.h"
#include "core/ui/ParticleSystemSortingLayerScript.h"
#include "core/ui/ResetRigidbody.h"
#include "core/ui/ScreenRelativePosition.h"
#include "core/ui/ScreenRelativeScale.h"
#include "core/ui/StoneShake.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCoreUiComponents() {
    // Each name is spelled like its class but is a separate literal. Renaming a class leaves its
    // string as it was, and content goes by the string, so changing one here means changing the
    // content too.
    ComponentType::add<ObjectPool>("ObjectPool");
    ComponentType::add<ResetRigidbody>("ResetRigidbody");
    ComponentType::add<ScreenRelativePosition>("ScreenRelativePosition");
    ComponentType::add<ScreenRelativeScale>("ScreenRelativeScale");
    ComponentType::add<OrderInLayer>("OrderInLayer");
    ComponentType::add<ParticleSystemSortingLayerScript>("ParticleSystemSortingLayerScript");
    ComponentType::add<BitmapTextSortingLayerScript>("BitmapTextSortingLayerScript");
    ComponentType::add<ObjectLevelShaker>("ObjectLevelShaker");
    ComponentType::add<StoneShake>("StoneShake");
}

}  // namespace zarn
