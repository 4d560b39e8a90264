#pragma once

#include <vector>

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class ScreenFaderController;

/// The tutorials browser ("TutorialsScene"): one tutorial at a time from the runner's list or the battle's, which
/// the main menu picks with `isVSTutorials` before it opens the scene. The arrows slide to the previous or next
/// one (each move locks them for 0.2 s; at an end they give the disabled click), "Back" or Escape returns to the
/// main menu.
/// Runner tutorials loop here instead of closing. The browser records nothing.
///
/// It lives on the main camera's object; its buttons (ButtonClickTutorialScene) hand it their names.
class TutorialsSceneManager final : public Component {
public:
    static void describe(Schema<TutorialsSceneManager>& s);

    /// True: the battle's tutorials; false: the runner's.
    static inline bool isVSTutorials = true;

    std::vector<TemplateRef> tutorialsGameList;
    std::vector<TemplateRef> tutorialsVSList;

    void ButtonClick(const std::string& name);
    void createTutorial(const TemplateRef& tutorial, bool isSlideRight);
    void destroyTutorialPrefab();
    void blockLeftArrow();
    void unblockLeftArrow();
    void blockRightArrow();
    void unblockRightArrow();

    int shownIndex() const { return listCounter; }
    bool locked() const { return isAnimating; }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    Routine changeTutorial(float delay, TemplateRef tutorial, bool isSlideRight, bool isStart);
    Routine unlockScene(float delay);
    Routine destroyPrefab(float delay);
    void move(int step);
    /// Stops the copy being left: frozen, and a runner tutorial's buttons hidden.
    void stopShown();
    static void tint(const Ref<Object>& arrow, bool coloured);

    std::vector<TemplateRef>* tutorialsList = &tutorialsGameList;
    bool isAnimating = false;
    bool leaving = false;  ///< Back has started the way to the main menu.
    Ref<ScreenFaderController> screenFader;
    Ref<Object> actualTutorial;
    Ref<Object> beforeTutorial;
    Ref<Object> pendingTutorial;  ///< A copy made by a change still under way.
    Ref<Object> sliders;
    Ref<Object> rightArrow;
    Ref<Object> leftArrow;
    int listCounter = 0;
};

}  // namespace zarn
