#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The in-run offer of two life points for a rewarded video: its child "ButtonWatchAdForLife" is a sprite button
/// that the run controller handles by name. The button stays hidden for the first `readyDelay` seconds of game time
/// of each fresh run (GameManagerScript::OnRestartGame) and then shows while two more life points fit under
/// Constants::maxLifePoints. It listens from its creation until it is first disabled.
class WatchAdForLifeButton final : public Component {
public:
    static constexpr float readyDelay = 15.0f;

    static void describe(Schema<WatchAdForLifeButton>& s);

    /// A fresh run: hidden, ready again after the delay.
    void Reset();
    /// The life points changed: shown exactly when ready and two more points fit.
    void Check();

    Ref<Object> button;
    bool isReady = false;

private:
    void onCreate() override;
    void onDisable() override;
    Routine becomeReady();
    static int lifePoints();

    Event<>::Id restartSubscription_ = 0;
    Event<>::Id lifeSubscription_ = 0;
};

}  // namespace zarn
