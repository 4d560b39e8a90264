/*
 * Looks its prize child up afresh on each enabling and runs the shared notice on it; without that
 * child nothing starts and the object stays on.
 */
#include "progression/results/RewardInfoScript.h"

namespace zarn {

void RewardInfoScript::onEnable() {
    _prize = Ref<Object>(object().child("crystal_prize"));
    Object* prize = _prize.tryGet();
    if (!prize) return;
    prize->setActive(true);
    start("notice", play(*prize));
}

void RewardInfoScript::finish() { object().setActive(false); }

}  // namespace zarn
