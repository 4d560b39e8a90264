/*
 * Lays out a comic's panels, plays its sounds and turns a touch on its continue area into a call
 * to the scene's Cutscene. Placement happens once, at the start; after that each frame only looks
 * for a touch that has just begun. The first touch that hits clears `isNextButtonActive`, which
 * ends the watching for good.
 */
#include "menus/cutscene/ComixFinal.h"

#include <stdexcept>
#include <string>

#include "core/input/Finger.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundNames.h"
#include "core/ui/ScreenRelativePosition.h"
#include "menus/cutscene/Cutscene.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace zarn {

void ComixFinal::describe(Schema<ComixFinal>& s) {
    s.field("nextButton", &ComixFinal::nextButton)
        .field("isNextButtonActive", &ComixFinal::isNextButtonActive)
        .method("AnimatorPlaySoundSlide", &ComixFinal::AnimatorPlaySoundSlide)
        .method("AnimatorPlaySoundRoar", &ComixFinal::AnimatorPlaySoundRoar)
        .method("AnimatorPlaySoundRoar2", &ComixFinal::AnimatorPlaySoundRoar2);
}

Object& ComixFinal::part(const std::string& path) const {
    Object* found = object().child(path);
    if (!found) throw std::runtime_error("the comic has no \"" + path + "\"");
    return *found;
}

void ComixFinal::onStart() {
    nextButton = part("SkipBtnContainer/SkipButton").self();
    for (int k = 1; k <= panelCount; ++k) {
        // A missing point or slide throws here, so a comic needs all five pairs, numbered from 1:
        // p3 places Slide3.
        Object& point = part("RelativePositionPoints/p" + std::to_string(k));
        // The points keep to the screen on their own from their first frame on; this frame may come first.
        if (auto* relative = point.get<ScreenRelativePosition>()) relative->RefreshPosition();
        part("Slide" + std::to_string(k)).transform().setPosition(point.transform().position());
    }
}

void ComixFinal::onFrame() {
    if (isNextButtonActive && Finger::state() == Finger::State::BEGAN) checkTouch(Finger::realPosition());
}

void ComixFinal::checkTouch(glm::vec3 pos) {
    if (!Physics::exists()) return;
    // Just one collider comes back for the point, so another one returned in place of the continue
    // area makes the touch count for nothing.
    const Collider* hit = Physics::current().overlapPoint(glm::vec2(pos));
    if (!hit || hit->object().name() != "SkipBtnContainer") return;
    // Cleared before the Cutscene is called, so a later touch cannot set the "End" trigger from
    // here again.
    isNextButtonActive = false;
    if (Object* button = nextButton.tryGet())
        if (auto* animator = button->get<Animator>()) animator->setTrigger("End");
    if (auto* cutscene = World::current().findOfType<Cutscene>()) cutscene->NextButtonClick();
}

void ComixFinal::AnimatorPlaySoundSlide() { playSoundEffect(SoundNames::ClawSound_1); }
void ComixFinal::AnimatorPlaySoundRoar() { playSoundEffect(SoundNames::vsVekkDead); }
void ComixFinal::AnimatorPlaySoundRoar2() { playSoundEffect(SoundNames::VekkRoar); }

}  // namespace zarn
