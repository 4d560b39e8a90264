#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class VSBarScript;

/// A fighter's life bar, "VS_heroLifeBar" or "VS_enemyLifeBar", inside the top bar. It starts empty with the
/// fighter's life as its maximum; the controller writes the lives into it as the fight goes.
class VSLifeBarController final : public Component {
public:
    static void describe(Schema<VSLifeBarController>& s);

    Ref<VSBarScript> bar;
    bool isHero = false;  ///< the hero's bar

    /// The value drawn at the bar's next poll.
    void setCurrentValue(float value);

private:
    void onStart() override;
};

}  // namespace zarn
