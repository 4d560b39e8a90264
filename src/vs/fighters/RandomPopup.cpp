/*
 * Shows one of a popup's looks and takes it away again after a wait. Show leaves the drawn index
 * in currentEffect, which is how Hide, called by the routine or by content, knows which object to
 * deactivate.
 */
#include "vs/fighters/RandomPopup.h"

#include "core/CoreServices.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {
constexpr float shownFor = 2.0f;  // seconds of game time
}

void RandomPopup::describe(Schema<RandomPopup>& s) {
    s.field("effects", &RandomPopup::effects).method("Show", &RandomPopup::Show).method("Hide", &RandomPopup::Hide);
}

void RandomPopup::Show() {
    if (effects.empty()) return;
    currentEffect = CoreServices::current().system.gameRandom.range(0, static_cast<int>(effects.size()));
    if (Object* effect = effects[static_cast<size_t>(currentEffect)].tryGet()) {
        effect->setActive(true);
        // An animator goes on where it was when its object comes back: a look shown again pops in afresh.
        if (Animator* anim = effect->get<Animator>(); anim && anim->controller && !anim->controller->layers.empty()) {
            // defaultState is an index into the states of layer 0, while play wants a name, so the
            // one is turned into the other.
            const auto& layer = anim->controller->layers[0];
            anim->play(layer.states[static_cast<size_t>(layer.defaultState)].name);
        }
    }
    start(hideAfter(shownFor));
}

void RandomPopup::Hide() {
    // currentEffect is a public field and the list can be edited, so the index is checked again
    // before use. With no looks at all even the initial 0 is out of range.
    if (currentEffect < 0 || currentEffect >= static_cast<int>(effects.size())) return;
    if (Object* effect = effects[static_cast<size_t>(currentEffect)].tryGet()) effect->setActive(false);
}

Routine RandomPopup::hideAfter(float wait) {
    co_await seconds(wait);
    Hide();
}

}  // namespace zarn
