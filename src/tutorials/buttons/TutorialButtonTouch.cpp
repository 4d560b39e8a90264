/*
 * Turns a press held on the button into a crouch and its release into standing up. Each frame
 * reads the shared pointer state, acts only on the frames where it goes down or lifts over this
 * collider, and leaves the decision whether a move is allowed to the tutorial player.
 */
#include "tutorials/buttons/TutorialButtonTouch.h"

#include "core/input/Finger.h"
#include "core/input/PressGesture.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "tutorials/player/TutorialManagerScript.h"

namespace zarn {

void TutorialButtonTouch::describe(Schema<TutorialButtonTouch>& s) {
    s.field("onSprite", &TutorialButtonTouch::onSprite).field("tutorialScript", &TutorialButtonTouch::tutorialScript);
}

void TutorialButtonTouch::onCreate() {
    spriteRenderer = object().get<SpriteRenderer>();
    if (SpriteRenderer* sprite = spriteRenderer.tryGet()) offSprite = sprite->sprite;
    if (!tutorialScript) tutorialScript = object().getInParent<TutorialManagerScript>();
}

void TutorialButtonTouch::onFrame() {
    const Finger::State state = Finger::state();
    if (state == Finger::State::MOVED || !PressGesture::isUnderPointer(object().get<Collider>())) return;
    TutorialManagerScript* tutorial = tutorialScript.tryGet();
    SpriteRenderer* sprite = spriteRenderer.tryGet();
    if (state == Finger::State::BEGAN) {
        // crouchVekk refuses the press unless the tutorial is asking for a move, and in a down
        // tutorial it drops the hero instead; the sprite changes in either case.
        if (tutorial) tutorial->crouchVekk();
        if (sprite && onSprite) sprite->sprite = onSprite;
    } else if (state == Finger::State::ENDED) {
        if (tutorial && tutorial->played()) tutorial->standUp();
        if (sprite && offSprite) sprite->sprite = offSprite;
    }
}

}  // namespace zarn
