#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class TableAnimator;

/// The scores scene's own buttons and its Back key: it shows the achievement table when the scene wakes, and
/// leaves for the main menu once.
class ScoreGUI final : public Component {
public:
    static void describe(Schema<ScoreGUI>& s);

    /// Shows the table.
    void achievements();
    /// Back to the main menu; only the first time.
    void back();
    /// The Back key.
    void BackAction() { back(); }

    Ref<TableAnimator> achievementsObj;
    bool isGuiActive = true;

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace zarn
