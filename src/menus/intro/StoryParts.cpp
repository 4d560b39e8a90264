/*
 * Enables the renderer and the animator independently, so a part with one, both or neither is
 * handled alike.
 */
#include "menus/intro/StoryParts.h"

#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace zarn {

void showStoryPart(Object& part) {
    if (auto* renderer = part.get<SpriteRenderer>()) renderer->setEnabled(true);
    if (auto* animator = part.get<Animator>()) animator->setEnabled(true);
}

}  // namespace zarn
