/*
 * Passes the pickups' question and their eaten bonuses on to the run controller when its header is
 * in the build, treating a null controller as no run; otherwise the answer is no and a bonus is
 * just logged.
 */
#include "runner/pickups/RunnerLink.h"

#include <spdlog/spdlog.h>

#if __has_include("runner/run/RunnerGameController.h")
#include "runner/run/RunnerGameController.h"
#define ZARN_HAS_RUN_CONTROLLER 1
#endif

namespace zarn::RunnerLink {

#ifdef ZARN_HAS_RUN_CONTROLLER

bool specialPatternRunning() {
    RunnerGameController* run = RunnerGameController::find();
    return run && run->specialPlatfrom;
}

void eatBonus(BonusCollectScript::Bonuses bonus) {
    if (RunnerGameController* run = RunnerGameController::find()) run->EatBonus(bonus);
}

#else

bool specialPatternRunning() { return false; }

void eatBonus(BonusCollectScript::Bonuses bonus) {
    spdlog::warn("bonus {} eaten with no run to grant it", static_cast<int>(bonus));
}

#endif

}  // namespace zarn::RunnerLink
