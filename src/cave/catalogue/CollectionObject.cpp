/*
 * Keeps a piece's stored state and its look together: setState writes the state, then derives
 * scale and colour from it. The sparkle runs separately, as a routine that removes it after a
 * delay.
 */
#include "cave/catalogue/CollectionObject.h"

#include "platform/content/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void CollectionObject::describe(Schema<CollectionObject>& s) {
    s.field("currentState", &CollectionObject::currentState);
}

void CollectionObject::setState(CollectionState value) {
    currentState = value;
    const bool found = value == CollectionState::UNLOCKED;
    const float scale = found ? 1.5f : 1.0f;
    transform().setLocalScale({scale, scale, transform().localScale().z});
    if (auto* picture = object().get<SpriteRenderer>())
        picture->color = found ? Color::white() : Color{0.1f, 0.1f, 0.1f, 0.6f};
}

void CollectionObject::startNewCollectionUnlockedAnimation() {
    // The sparkle hangs beside the piece, under the same parent, so the piece's own scale of 1 or
    // 1.5 does not reach it.
    Object& sparkle = instantiate(world().assets().requireTemplate(particlePath), object().parent());
    sparkle.transform().setPosition(position());
    start(fadeAway(sparkle.self()));
}

Routine CollectionObject::fadeAway(Ref<Object> sparkle) {
    co_await seconds(particleSeconds);
    if (sparkle) destroy(sparkle);
}

}  // namespace zarn
