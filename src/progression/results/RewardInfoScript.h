#pragma once

#include "platform/scene/Schema.h"
#include "progression/results/RewardNotice.h"

namespace zarn {

/// The diamond notice of the free-diamond advert: each time its object is enabled it shows its child
/// "crystal_prize" with a fanfare, holds 1 s, fades over 1 s of game time and then switches its own object off,
/// ready to be shown again.
class RewardInfoScript final : public RewardNotice {
public:
    static void describe(Schema<RewardInfoScript>&) {}

    Ref<Object> _prize;  ///< the child "crystal_prize"

private:
    void onEnable() override;
    void finish() override;
};

}  // namespace zarn
