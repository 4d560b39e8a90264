#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Schema.h"

namespace zarn {

class GameQuickTap;
class SpriteRenderer;

/// A ring of the quick-tap game drawn by a sweep of its own sprite instead of an animation: it fills clockwise
/// from the top as `currentValue` runs from 1 down to 0, over 1 / `speed` seconds of real time, and when it is full
/// the round is lost (EndTime on the game). It stands still while the battle is paused (time scale 0). It loads only
/// when the content calls StartProgress.
class ProgressCircleController final : public Component {
public:
    static void describe(Schema<ProgressCircleController>& s);

    /// Stops, and shows the ring empty again.
    void Reset();
    void StartProgress();

    float startValue = 1.0f;    ///< the cut after a reset: 1 shows nothing of the ring
    bool isRun = false;         ///< the ring is loading
    float currentValue = 1.0f;  ///< the cut now, from 1 down to 0
    float lerpTime = 0.0f;      ///< progress of the loading, 0 to 1
    float speed = 0.5f;         ///< loading progress per second of real time (a 2 s ring)
    Ref<GameQuickTap> controller;

private:
    void onStart() override;
    void onFrame() override;
    /// Shows the cut: the part 1 - currentValue of the ring, swept clockwise from the top.
    void writeCutoff();

    Ref<SpriteRenderer> renderer_;
};

}  // namespace zarn
