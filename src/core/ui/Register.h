#pragma once

namespace zarn {

/// Registers the generic UI pieces under their content names: ObjectPool, ResetRigidbody, ScreenRelativePosition,
/// ScreenRelativeScale, OrderInLayer, ParticleSystemSortingLayerScript, BitmapTextSortingLayerScript,
/// ObjectLevelShaker and StoneShake. The lists built on UIScrollView register themselves. Safe to call again.
void registerCoreUiComponents();

}  // namespace zarn
