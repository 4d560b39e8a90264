/*
 * Swaps a medal's sprite between `emptybone` and the picture remembered in onCreate, which has to
 * read the renderer before the first showScored can overwrite it.
 */
#include "progression/achievements/BoneMedal.h"

#include "platform/render/SpriteRenderer.h"

namespace zarn {

void BoneMedal::describe(Schema<BoneMedal>& s) {
    s.field("scored", &BoneMedal::scored).field("emptybone", &BoneMedal::emptybone);
}

void BoneMedal::onCreate() {
    if (auto* renderer = object().get<SpriteRenderer>()) earned_ = renderer->sprite;
}

void BoneMedal::showScored() {
    if (auto* renderer = object().get<SpriteRenderer>()) renderer->sprite = scored ? earned_ : emptybone;
}

}  // namespace zarn
