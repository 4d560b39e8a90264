#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The comic between two chapters. The battle scene makes an object with this component under its main camera
/// after the boss of a chapter falls and calls ShowCutscene with the number of the chapter to come. The screen
/// darkens, the comic (a copy of TEMPLATE_PATH) is placed under this object and plays its animator state
/// "Cut_" + chapter, the screen clears, and 2.5 s of game time after the call the continue step is armed: the
/// first new touch or left click anywhere then continues, once, and the scene's ICutsceneListener hears
/// EndCutscene. The comic stays on screen afterwards, under whatever the scene shows next.
class Cutscene final : public Component {
public:
    /// The comic: panels, their points, the continue area, and an animator with a state per chapter.
    static constexpr const char* TEMPLATE_PATH = "Cutscenes/Cutscene";
    /// Seconds of game time: the darkening, the comic standing behind the dark, the clearing.
    static constexpr float darkenTime = 1.0f;
    static constexpr float placedTime = 0.5f;
    static constexpr float clearTime = 1.0f;

    static void describe(Schema<Cutscene>& s);

    /// Shows the comic of `chapter` (2 to 8: the chapter after the one just won).
    void ShowCutscene(int chapter);
    /// The continue step, only while armed: the continue button plays "End", the step disarms, the listener
    /// hears EndCutscene. Both this component and the comic's ComixFinal call it; the first call wins.
    void NextButtonClick();
    /// Arms the continue step and shows the comic's continue area.
    void ShowNextButton();

    /// The animator state name of a chapter's comic.
    static std::string stateName(int chapter) { return "Cut_" + std::to_string(chapter); }

    int chapter = 0;                  ///< The chapter whose comic plays.
    bool isButtonNextActive = false;  ///< The continue step is armed.
    Ref<Object> background;           ///< The comic, once placed.

private:
    void onFrame() override;
    Routine Show();
};

}  // namespace zarn
