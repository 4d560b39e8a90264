#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;

/// The curtain and the overlay of a scene, one per scene the player sees. Every scene change goes through
/// `goToNextScene`: the top sprite darkens to black, the game manager records where the game comes from and
/// goes to, and the loader scene "LoadScene" takes over; the next scene's fader starts black and clears. The
/// bottom sprite dims or tints the scene behind dialogs and effects.
///
/// Every fade steps once a frame on real (unscaled) time, so it runs while the game is paused. A colour step
/// moves each channel towards its target by `fadeSpeed` × dt (four times that when darkening), at most all the
/// way. With `fadeSpeed` 1 at 60 frames a second the scene end takes about 0.73 s and the scene start about 3 s.
class ScreenFaderController final : public Component {
public:
    static void describe(Schema<ScreenFaderController>& s);

    // The scene change and the top sprite -------------------------------------------------------------------
    /// Darkens the top sprite from clear, then loads the loader scene on the way to `scene`. A second call
    /// during the darkening starts it again from clear with the new target.
    void goToNextScene(std::string scene);
    /// The last step of a scene change, once the screen is black: records the scenes in the game manager and
    /// loads "LoadScene". The time scale is 1 by then.
    void LoadAsync(std::string sceneToLoad);
    /// The top sprite turns black and clears again, as at the scene's start; nothing while it is clearing.
    void FadeToClearTopSprite();
    /// The top sprite, black with this alpha, stays.
    void setTopFade(float alpha);
    /// The top sprite is cleared and hidden at once.
    void clearGUIFade();

    // The overlay (bottom sprite) ------------------------------------------------------------------------------
    /// The overlay, black with this alpha, stays.
    void setFade(float alpha);
    /// The overlay is cleared and hidden at once.
    void clearFade();
    /// Fades the overlay towards a colour; a black fade always starts from clear.
    void fadeToColor(float r, float g, float b, float a);
    /// Clears the overlay gradually and then hides it.
    void fadeOutSprite();
    /// The overlay's sorting layer becomes the one named `value`.
    void setSortingLayer(std::string value);

    float fadeSpeed = 1.0f;
    bool fadeAtStart = true;  ///< The top sprite clears from black when the scene starts.
    Ref<SpriteRenderer> spriteTop;
    Ref<SpriteRenderer> spriteBottom;

    bool sceneStarting = false;  ///< The top sprite is clearing.
    bool sceneClosing = false;   ///< The top sprite is darkening towards a scene change.
    bool isFadeOut = false;      ///< The overlay is clearing.
    bool isFadeIn = false;       ///< The overlay is moving towards `fadeColor`.
    std::string nextScene;
    Color fadeColor = Color::clear();

private:
    void onCreate() override;
    void onStart() override;

    void stopTopTasks();
    void stopOverlayTasks();
    Routine StartScene();
    Routine endScene();
    Routine fadeIn();
    Routine fadeOut();
    /// `from` moved towards `to` by the fraction `k` of the way, at most all of it.
    static Color step(const Color& from, const Color& to, float k);
    static float frameSeconds();
};

}  // namespace zarn
