/*
 * Samples the bar once per period in a named coroutine and passes the strength on to the object's
 * shaker. ShakeActive switches this: turning it off calms the shaker at once, while the routine
 * notices the lowered flag at its next wake-up and ends. The bar is looked up anew for each sample
 * and read through IBar, whichever kind it is.
 */
#include "runner/camera/BarShakeController.h"

#include <algorithm>

#include "core/ui/BarScript.h"
#include "core/ui/IBar.h"
#include "core/ui/ObjectLevelShaker.h"
#include "core/ui/Slider.h"

namespace zarn {

void BarShakeController::describe(Schema<BarShakeController>& s) {
    s.field("shakeAmount", &BarShakeController::shakeAmount)
        .field("rotationAmount", &BarShakeController::rotationAmount)
        .method("ShakeActive", &BarShakeController::ShakeActive);
}

void BarShakeController::onCreate() { shaker = object().get<ObjectLevelShaker>(); }

IBar* BarShakeController::bar() const {
    // A BarScript takes precedence over a Slider. With neither the result is null, which measure()
    // treats as an empty bar.
    if (auto* b = object().get<BarScript>()) return b;
    return object().get<Slider>();
}

void BarShakeController::rest() {
    if (ObjectLevelShaker* s = shaker.tryGet()) s->BackToBasePos();
}

void BarShakeController::ShakeActive(bool value) {
    if (value && object().activeInHierarchy()) {
        if (isShakeActive) return;
        isShakeActive = true;
        // One refresh at a time, also when the last one has not seen the switch-off yet.
        stop("refresh");
        start("refresh", refresh(refreshSeconds));
        return;
    }
    isShakeActive = value;
    rest();
}

void BarShakeController::measure() {
    const IBar* b = bar();
    // Only the part above the threshold counts. A bar at 98 of 100 gives 3 / 5 = 0.6, so a shake
    // of 0.06 and a rotation of 0.3; at 95 or below both are 0.
    barValue = b ? std::clamp(b->CurrentValue() - threshold, 0.0f, 100.0f) : 0.0f;
    barMax = b ? std::clamp(b->MaxValue() - threshold, 0.0f, 100.0f) : 0.0f;
    // A bar whose maximum is not above the threshold never trembles.
    const float share = barMax > 0.0f ? barValue / barMax : 0.0f;
    shakeAmount = share * 0.1f;
    rotationAmount = share * 0.5f;
}

Routine BarShakeController::refresh(float period) {
    for (;;) {
        co_await seconds(period);
        measure();
        // Tested after the wait, so a switch-off made during the period ends the routine without
        // another shake.
        if (!isShakeActive) break;
        // The tremble is asked for twice as long as the period, so the next one arrives before it
        // runs out.
        if (ObjectLevelShaker* s = shaker.tryGet()) s->Shake(2.0f, shakeAmount, rotationAmount, 0.0f);
    }
    rest();
}

}  // namespace zarn
