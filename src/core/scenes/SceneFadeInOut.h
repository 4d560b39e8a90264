#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;

/// A simpler fader that a scene may carry in place of ScreenFaderController: it changes scene directly, without
/// the loader scene and without the game manager's records. Its curtain (`image`, a black picture over the whole
/// view) clears when the scene starts; its overlay is the sprite on its own object, brought to the camera while it
/// shows. Both step every frame on real time, by `fadeSpeed` × dt of the way.
class SceneFadeInOut final : public Component {
public:
    static void describe(Schema<SceneFadeInOut>& s);

    /// The scene the next change goes to; shared by every such fader.
    static inline std::string nextScene = "RunnerScene";

    /// Darkens the curtain from clear, then loads `scene` at once (time scale 1).
    void goToNextScene(std::string scene);
    /// The curtain black at once.
    void BlackScreen();
    /// The curtain clear and off.
    void clearGUIFade();
    /// The overlay, black with this alpha, at the camera.
    void setFade(float alpha);
    /// Fades the overlay, at the camera, towards an opaque colour.
    void fadeToColor(float r, float g, float b);
    /// Clears the overlay gradually; then it goes back to the origin, hidden.
    void fadeOutSprite();
    /// The overlay hidden and clear, back at the origin.
    void clearFade();
    /// The overlay's sorting layer becomes the one named `value`.
    void setSortingLayer(std::string value);

    float fadeSpeed = 1.5f;
    Ref<SpriteRenderer> image;  ///< The curtain.
    bool sceneStarting = true;  ///< The curtain is clearing.
    bool sceneEnding = false;   ///< The curtain is darkening towards a scene change.
    bool isFadeIn = false;      ///< The overlay is moving towards `fadeColor`.
    bool isFadeOut = false;     ///< The overlay is clearing.
    Color fadeColor = Color::black();

private:
    void onCreate() override;
    void onFrame() override;
    SpriteRenderer& overlay();
    void toCamera();
};

}  // namespace zarn
