#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class ParticleSystem;

/// The meat reward of a won fight: "+ N" and a meat icon under fireworks. Showing it pays the reward.
class WinTextController final : public Component {
public:
    static void describe(Schema<WinTextController>& s);

    Ref<Object> pointText;  ///< holds the texts "pointText" and "pointTextShadow"
    Ref<Object> xText;
    Ref<Object> meetIcon;
    Ref<ParticleSystem> fireworks;

    /// Fireworks; pays the fight's meat reward (once a fight, VSFight::PayMeatReward) and shows it.
    void show();
    void hide();
    /// The reward last paid by show(); 0 before.
    int shownReward() const { return shownReward_; }

private:
    void setShown(bool shown);

    int shownReward_ = 0;
};

}  // namespace zarn
