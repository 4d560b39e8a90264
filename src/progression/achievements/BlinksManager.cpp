/*
 * Switches a medal's sparkle object on and then plays its particles; with two sparkles listed,
 * Blink(2) plays the second and Blink(3) returns before touching the list.
 */
#include "progression/achievements/BlinksManager.h"

#include "platform/render/ParticleSystem.h"

namespace zarn {

void BlinksManager::describe(Schema<BlinksManager>& s) {
    s.field("blinks", &BlinksManager::blinks);
    s.method("Blink", &BlinksManager::Blink);
}

void BlinksManager::Blink(int n) {
    if (n < 1 || n > 4 || n > static_cast<int>(blinks.size())) return;
    Object* sparkle = blinks[static_cast<size_t>(n - 1)].tryGet();
    if (!sparkle) return;
    sparkle->setActive(true);
    if (auto* particles = sparkle->get<ParticleSystem>()) particles->play();
}

}  // namespace zarn
