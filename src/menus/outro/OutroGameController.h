#pragma once

#include <string>
#include <vector>

#include "core/scenes/GUIController.h"
#include "platform/scene/Codec.h"

namespace zarn {

class Animator;
class ScreenFaderController;
class SlideOutroController;

/// The outro's director, on the main camera of "OutroGameScene": it shows the closing slides one at a time, brings
/// up the credits and leaves for "MainMenuScene". The slides are the camera's children that carry a
/// SlideOutroController, in child order; each slide's clip reports its end (SlideEnd), and between two slides the
/// camera's own animator plays "FadeInOut", whose clip switches the picture (AnimatorPlayNextSlide) while the
/// curtain is closed. The scene is left once, by the first of: the skip button "BtnSkip" (or Escape), the end of
/// the credits scroll (EndCredits) and the end of the outro music (see IceCrackController). The screen stays awake
/// from the controller's wake until the scene is left.
class OutroGameController final : public GUIController {
public:
    static void describe(Schema<OutroGameController>& s);

    /// Name of the scene every way out of the outro goes to.
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";

    // Animation events ---------------------------------------------------------------------------------------
    /// The show from the first slide again.
    void StartSlideShow();
    /// Shows the slide of `currentSlideIndex` (the fade's clip calls it with the curtain closed).
    void AnimatorPlayNextSlide();

    /// A slide's clip has ended: the curtain plays to the next slide, or after the last one the show ends.
    void SlideEnd();
    /// The credits ("CreditsObject") are shown.
    void StartCredits();
    /// The credits have scrolled out: back to the menu on the next frame.
    void EndCredits();
    /// After the last slide: the curtain's animator stops and the credits are shown.
    void EndSlideShow();
    /// Waits `wait` seconds of game time (0: until the next frame), then leaves for the menu.
    Routine LoadMainMenu(float wait);
    /// Leaves for the menu now, unless the scene is already being left: the skip is spent, the screen may sleep
    /// again and the fader darkens towards "MainMenuScene". The later ways out then change nothing.
    void GoToMainMenu();

    /// Only "BtnSkip" does anything, and only once.
    void ButtonClick(std::string name) override;

    Ref<Object> credits;               ///< The scene object "CreditsObject", hidden until the credits start.
    Ref<ScreenFaderController> fader;  ///< The fader of the child "ScreenFader".
    bool isSkipActive = true;          ///< The skip has not been used and the scene is not being left.
    std::vector<Ref<SlideOutroController>> slidesArray;
    Ref<Animator> animator;  ///< The camera's own, with the state "FadeInOut".
    int currentSlideIndex = 0;

private:
    void onCreate() override;
    void onFrame() override;
    /// Hides every slide and shows the current one.
    void showSlide();

    bool leaving_ = false;
};

}  // namespace zarn
