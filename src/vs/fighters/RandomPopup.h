#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarn {

/// A text popup of the fight (CRITIC, MISS, SUPER_ATTACK): a few alternative looks, one of which is shown
/// for 2 s of game time.
class RandomPopup final : public Component {
public:
    static void describe(Schema<RandomPopup>& s);

    std::vector<Ref<Object>> effects;  ///< the looks; inactive until shown
    int currentEffect = 0;             ///< the one shown last

    /// Activates a look picked at random (its animator, if it has one, starts its first state afresh) and hides
    /// it after 2 s. Shown again within those 2 s, the earlier
    /// hiding still comes at its time and hides the newer look.
    void Show();
    void Hide();

private:
    Routine hideAfter(float seconds);
};

}  // namespace zarn
