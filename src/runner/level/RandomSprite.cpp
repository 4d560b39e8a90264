/*
 * Draws a random index into the sprite list and shows that sprite on the object's own renderer.
 */
#include "runner/level/RandomSprite.h"

#include "core/CoreServices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void RandomSprite::describe(Schema<RandomSprite>& s) {
    s.field("Sprites", &RandomSprite::Sprites)
        .field("spriteVersion", &RandomSprite::spriteVersion)
        .method("LoadRandomSprite", &RandomSprite::LoadRandomSprite);
}

void RandomSprite::LoadRandomSprite() {
    // A piece without looks keeps its own picture.
    if (Sprites.empty()) return;
    // The upper bound is exclusive, so three sprites give 0 to 2; the index is kept even without a
    // renderer.
    spriteVersion = CoreServices::current().system.gameRandom.range(0, static_cast<int>(Sprites.size()));
    if (auto* renderer = object().get<SpriteRenderer>()) renderer->sprite = Sprites[spriteVersion];
}

}  // namespace zarn
