/*
 * Dresses one ornament from the seeded game stream. `Randomize` replaces the turn, scale and
 * colour but adds its offset to the position the ornament already has, so the caller places the
 * ornament first and a second call moves it on from where the first left it.
 */
#include "runner/level/OrnamentRandomizerScript.h"

#include "core/CoreServices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void OrnamentRandomizerScript::describe(Schema<OrnamentRandomizerScript>& s) {
    s.field("minScale", &OrnamentRandomizerScript::minScale)
        .field("maxScale", &OrnamentRandomizerScript::maxScale)
        .field("minRotatation", &OrnamentRandomizerScript::minRotatation)
        .field("maxRotation", &OrnamentRandomizerScript::maxRotation)
        .field("xRandom", &OrnamentRandomizerScript::xRandom)
        .field("yRandom", &OrnamentRandomizerScript::yRandom)
        .method("Randomize", &OrnamentRandomizerScript::Randomize);
}

void OrnamentRandomizerScript::Randomize() {
    Random& random = CoreServices::current().system.gameRandom;
    // Drawn in this order, so that a seed gives the same ornaments.
    transform().setLocalEulerAngles(glm::vec3(0, 0, random.range(minRotatation, maxRotation)));
    const float s = random.range(minScale, maxScale);
    transform().setLocalScale(glm::vec3(s));
    // The width is split about zero: an `xRandom` of 2 shifts by -1 to 1.
    const float dx = random.range(-xRandom / 2, xRandom / 2);
    const float dy = random.range(-yRandom / 2, yRandom / 2);
    transform().setLocalPosition(transform().localPosition() + glm::vec3(dx, dy, 0));
    // The colour is drawn before the renderer is looked for, so a call takes seven draws from the
    // stream whether or not there is a sprite to tint.
    const float r = random.range(0.8f, 1.0f);
    const float g = random.range(0.8f, 1.0f);
    const float b = random.range(0.5f, 1.0f);
    if (auto* renderer = object().get<SpriteRenderer>()) renderer->color = Color{r, g, b, 1};
}

}  // namespace zarn
