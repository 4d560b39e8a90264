#pragma once

namespace zarn {

/// Registers the drawing components under their content names: Camera, SpriteRenderer, TextRenderer,
/// ParticleSystem, SortingGroup.
void registerRenderComponents();

}  // namespace zarn
