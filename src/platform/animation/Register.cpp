/*
 * Ties the names "Animator" and "Animation" to their component types; needed before content using
 * them is loaded.
 */
#include "platform/animation/Register.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerAnimationComponents() {
    ComponentType::add<Animator>("Animator");
    ComponentType::add<Animation>("Animation");
}

}  // namespace zarn
