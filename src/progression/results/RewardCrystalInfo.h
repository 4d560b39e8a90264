#pragma once

#include "platform/scene/Schema.h"
#include "progression/results/RewardNotice.h"

namespace zarn {

/// A pooled diamond notice (template "RewardCrystalInfo") that shows a number of diamonds in the texts
/// "crystal_prize/NoTitleText" and "crystal_prize/NoTextShadow", fades like every notice and then goes back to
/// the pool.
class RewardCrystalInfo final : public RewardNotice {
public:
    static void describe(Schema<RewardCrystalInfo>& s);

    /// Shows the notice with the number `no`.
    void SetPrizeNo(int no);

    Ref<Object> _prize;  ///< the child "crystal_prize"

private:
    void finish() override;
};

}  // namespace zarn
