#pragma once

#include <vector>

#include "core/state/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace zarn {

class IntroController;
class SlideIntroController;

/// The intro's slide show. Its children are the slides, shown one at a time in child order; each slide's clip
/// ends it with SlideEnd, and the show's own animator then plays "FadeInOut", whose clip darkens the picture,
/// calls AnimatorPlayNextSlide at its darkest and clears again. After the last slide the scene is left through
/// IntroController::PlayNextScene. The object's own sound source holds the intro music.
class AnimationIntroController final : public Component {
public:
    static void describe(Schema<AnimationIntroController>& s);

    static constexpr const char* fadeState = "FadeInOut";

    Ref<Camera> mainCamera;
    Ref<GameManagerScript> gameManager;
    int vibCounter = 0;
    Ref<AudioSource> audioSource;
    Ref<IntroController> introController;
    std::vector<Ref<SlideIntroController>> slidesArray;
    Ref<Animator> animator;
    int currentSlideIndex = 0;

    /// Animation event: back to the first slide.
    void StartSlideShow();
    /// Animation event: on to the next slide, or, after the last one, the end of the show.
    void AnimatorPlayNextSlide();
    /// Animation event: the show is over; the scene is left.
    void endAnimation();
    /// Animation event: the fader's curtain turns black at once.
    void BlackScreen();
    /// A slide is over: the fade to the next one begins.
    void SlideEnd();
    /// The intro music, at the player's music volume.
    void AnimatorPlayMusic();

private:
    void onStart() override;
    /// Hides every slide and shows the current one.
    void showSlide();
    void endShow();
};

}  // namespace zarn
