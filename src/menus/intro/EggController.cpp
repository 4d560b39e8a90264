/*
 * Turns the events of the egg's clip into changes on its first two children, with a crack sound on
 * showCrack and hide. The events build on each other: unhide switches on the whole egg's animator,
 * which hide later sends to "FadeOut", and showCrack shows the cracked egg, whose animator waits
 * for hide.
 */
#include "menus/intro/EggController.h"

#include <stdexcept>
#include <string>

#include "core/state/GameManagerScript.h"
#include "menus/intro/StoryParts.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace zarn {

void EggController::describe(Schema<EggController>& s) {
    s.field("soundCrack", &EggController::soundCrack)
        .field("lineShakePrefab", &EggController::lineShakePrefab)
        .method("unhide", &EggController::unhide)
        .method("showShake", &EggController::showShake)
        .method("showCrack", &EggController::showCrack)
        .method("hide", &EggController::hide);
}

// Throws when the child is absent: with one child, index 1 fails because 1 <= 1. Shake lines are
// made under the egg too, so the two eggs must stay ahead of them in child order.
Object& EggController::part(int index) const {
    const auto& children = object().children();
    if (static_cast<int>(children.size()) <= index)
        throw std::runtime_error("the egg needs the whole egg and the cracked egg as its children 0 and 1, and has " +
                                 std::to_string(children.size()) + " children");
    return *children[static_cast<size_t>(index)];
}

void EggController::unhide() { showStoryPart(part(0)); }

void EggController::showShake() {
    // Placed under the egg where the template stands, so that it can sit about the egg's middle.
    if (Object* lines = lineShakePrefab.get())
        instantiate(*lines, &object(), lines->transform().localPosition(), lines->transform().localRotation());
}

void EggController::showCrack() {
    playCrack();
    if (auto* renderer = part(1).get<SpriteRenderer>()) renderer->setEnabled(true);
}

void EggController::hide() {
    playCrack();
    if (auto* animator = part(0).get<Animator>()) animator->play("FadeOut");
    if (auto* animator = part(1).get<Animator>()) animator->setEnabled(true);
}

// The first crack adds an AudioSource if the object has none, and later ones reuse it. The volume
// is set anew each time, so a changed setting counts from the next crack.
void EggController::playCrack() {
    AudioSource* source = object().get<AudioSource>();
    if (!source) source = &object().add<AudioSource>();
    const GameManagerScript* manager = GameManagerScript::Instance();
    source->setVolume(manager ? manager->settings.EffectsVolume : 1.0f);
    source->playOneShot(soundCrack.clip());
}

}  // namespace zarn
