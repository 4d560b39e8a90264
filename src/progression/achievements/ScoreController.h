#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class AchievementsTableGenerator;

/// The scores scene's start: the game manager (made when the scene starts on its own), the missions, and then
/// the achievement table.
class ScoreController final : public Component {
public:
    static void describe(Schema<ScoreController>& s);

    /// The table's generator, whose object waits inactive until the scene starts.
    Ref<AchievementsTableGenerator> achievementsObj;

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace zarn
