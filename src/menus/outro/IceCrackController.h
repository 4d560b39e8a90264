#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class AudioSource;
class OutroGameController;

/// The ice that cracks under the herd at the end of the outro, and the outro's music (the object's own sound
/// source). Its clip starts the music and the credits. Once the music plays, the scene returns to the menu when it
/// stops; 77 s after it began the scene's overlay darkens to black, and at 80 s the closing line
/// "ToBeContinuedText" takes its colour. All three count game seconds.
class IceCrackController final : public Component {
public:
    static void describe(Schema<IceCrackController>& s);

    /// Seconds after the music's start at which the overlay darkens, and the closing line shows.
    static constexpr float FADE_AFTER = 77.0f;
    static constexpr float CLOSING_TEXT_AFTER = 80.0f;
    /// How often the music is looked at, seconds.
    static constexpr float MUSIC_CHECK_INTERVAL = 0.1f;

    /// Animation event: the credits are shown (OutroGameController::StartCredits).
    void AnimatorStartCredits();
    /// Animation event: the music plays at the player's music volume, with its three timers.
    void AnimatorPlayMusic();

    Ref<OutroGameController> outroController;  ///< The director on the main camera, found when this starts.
    Ref<AudioSource> audioSource;              ///< The outro music.

private:
    void onStart() override;
    /// Takes the director and the sound source when they are not known yet (an event may come before the start).
    void findParts();
    Routine waitForMusicEnd();
    Routine fadeToBlack();
    Routine showClosingText();
};

}  // namespace zarn
