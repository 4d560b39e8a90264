#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The root of a battle tutorial: a canned demonstration of a mini-game or of the VS power that plays by its own
/// animations, with a finger showing what to do. Shown, it holds the demonstration still for 0.7 s and then lets it
/// run with the finger; the VS power's demonstration is never held, and its finger comes after 1 s. The content is
/// below "SceneObjects/Enemy"; the close button is "TextInfo/Canvas/CloseButtonTutorial".
class TutorialVSManagerScript final : public Component {
public:
    static void describe(Schema<TutorialVSManagerScript>& s);

    bool vsPowerTutorial = false;

    /// Freezes the demonstration and hides the finger.
    void stopTutorial();
    void resumeTutorial();
    void startTutorial(float delay);
    void exitButton();

private:
    void onCreate() override;
    void onEnable() override;
    Routine resumeAfter(float delay);
    Routine showFingerAfter(float delay);
    void setPlaying(bool playing);

    Ref<Object> finger;
    Ref<Object> enemy;
};

}  // namespace zarn
