#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;
class TutorialManagerScript;

/// A tutorial button held down, for crouching: the pointer coming down on it crouches the hero (through the
/// player's crouchVekk) and shows `onSprite`; lifting it there stands the hero up again once the player has acted,
/// and shows the normal sprite. Lifted elsewhere, the crouch stays until the next pass.
class TutorialButtonTouch final : public Component {
public:
    static void describe(Schema<TutorialButtonTouch>& s);

    SpriteRef onSprite;
    Ref<TutorialManagerScript> tutorialScript;  ///< Its tutorial: set on the template, else the one above it.

private:
    void onCreate() override;
    void onFrame() override;

    SpriteRef offSprite;
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace zarn
