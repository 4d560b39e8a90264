#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

/// The egg in the ring of stones, driven by the events of its clip. Child 0 is the whole egg, child 1 the cracked
/// one; each has a sprite renderer and an animator that stay off until their moment. The crack plays on the
/// object's own sound source at the player's effects volume.
class EggController final : public Component {
public:
    static void describe(Schema<EggController>& s);

    SoundRef soundCrack;
    /// The lines that flick around the egg while it shakes; a copy is made under the egg, at the template's own
    /// local position, for each shake and goes when its own shake is over.
    TemplateRef lineShakePrefab;

    /// Animation event: the whole egg appears and its animator starts.
    void unhide();
    /// Animation event: a copy of the shake lines.
    void showShake();
    /// Animation event: the crack sounds and the cracked egg shows over the whole one.
    void showCrack();
    /// Animation event: the crack sounds again, the whole egg fades out and the cracked one's animator starts.
    void hide();

private:
    Object& part(int index) const;
    void playCrack();
};

}  // namespace zarn
