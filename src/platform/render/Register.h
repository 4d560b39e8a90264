#pragma once

namespace zarn {

/// Registers the drawing components under their content names: Camera, SpriteRenderer, TextRenderer,
/// ParticleSystem.
void registerRenderComponents();

}  // namespace zarn
