/*
 * Writes a number into both label objects, restarts the fade and hands the notice back to the pool
 * when it ends.
 */
#include "progression/results/RewardCrystalInfo.h"

#include <string>

#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

void RewardCrystalInfo::describe(Schema<RewardCrystalInfo>& s) {
    s.method("SetPrizeNo", &RewardCrystalInfo::SetPrizeNo);
}

void RewardCrystalInfo::SetPrizeNo(int no) {
    _prize = Ref<Object>(object().child("crystal_prize"));
    Object* prize = _prize.tryGet();
    if (!prize) return;
    for (const char* name : {"NoTitleText", "NoTextShadow"})
        if (Object* label = prize->child(name))
            if (auto* text = label->get<TextRenderer>()) text->text = std::to_string(no);
    prize->setActive(true);
    // A reused notice may still be playing, so the old routine is stopped before the new one
    // starts.
    stop("notice");
    start("notice", play(*prize));
}

void RewardCrystalInfo::finish() { Recycle(object().self()); }

}  // namespace zarn
