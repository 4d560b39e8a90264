/*
 * Pairs each drawing component type with the text name it is registered under.
 */
#include "platform/render/Register.h"

#include "platform/render/Camera.h"
#include "platform/render/ClipArea.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRenderComponents() {
    // The name is a separate string, so renaming a class leaves it unchanged, while editing the
    // string changes what content must write.
    ComponentType::add<Camera>("Camera");
    ComponentType::add<SpriteRenderer>("SpriteRenderer");
    ComponentType::add<TextRenderer>("TextRenderer");
    ComponentType::add<ParticleSystem>("ParticleSystem");
    ComponentType::add<SortingGroup>("SortingGroup");
    ComponentType::add<ClipArea>("ClipArea");
}

}  // namespace zarn
