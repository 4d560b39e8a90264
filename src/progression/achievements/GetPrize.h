#pragma once

#include <string>

#include "core/scenes/GUIController.h"
#include "platform/scene/Schema.h"

namespace zarn {

class AchievementRow;
class BlinksManager;
class ScreenFaderController;

/// The claim button of an achievement row. In the scores scene a claim pays the row's tier once, marks it claimed
/// and announced, saves, sparkles the medal just earned and rebuilds the table 0.2 s later; on the main menu's
/// copy of the row it leads to the scores scene instead. It answers its own button, and never becomes the scene's
/// controller.
class GetPrize final : public GUIController {
public:
    static void describe(Schema<GetPrize>& s);

    void GetPrizeClick();
    /// Any button of its own claims, whatever its name.
    void ButtonClick(std::string name) override;
    /// Sparkles medal `rank` (counted from 1) when it is 1 or 2; the third is shown by the finished row.
    void blink(int rank);

    Ref<BlinksManager> blinkMan;
    Ref<AchievementRow> orig;
    bool isMainMenu = false;
    Ref<ScreenFaderController> screenFader;

private:
    void onCreate() override;
    void onStart() override;
    Routine medalRoutine();

    bool claimed_ = false;  ///< this row paid its tier; the rebuild replaces it
};

}  // namespace zarn
