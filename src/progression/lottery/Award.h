#pragma once

#include <optional>

#include "platform/scene/EnumNames.h"

namespace zarn {

/// What an award of the lottery gives. The rewarded adverts' prizes use the same kinds.
enum class AwardKind { Meat = 0, VS_Power = 1, Extra_Life = 2, Indestructibility = 3, Lots = 4 };

template <>
inline const EnumNames<AwardKind> enumNames<AwardKind>{{"Meat", AwardKind::Meat},
                                                       {"VS_Power", AwardKind::VS_Power},
                                                       {"Extra_Life", AwardKind::Extra_Life},
                                                       {"Indestructibility", AwardKind::Indestructibility},
                                                       {"Lots", AwardKind::Lots}};

/// One prize of the lottery's table: how many of what, and its weight. The draw turns the weight into a running
/// sum over the table (`_probability`); `probability` keeps the weight it was made with.
class Award {
public:
    Award(AwardKind kind, int number, int probability)
        : kind_(kind), number_(number), _probability(probability), probability(probability) {}

    /// Adds `p` to the running sum.
    void setProbaility(int p) { _probability += p; }

    AwardKind getKind() const { return kind_; }
    int getNumber() const { return number_; }
    /// The running sum (the weight until the draw has summed the table).
    int getProbability() const { return _probability; }
    /// The weight.
    int getProb() const { return probability; }

private:
    AwardKind kind_;
    int number_;
    int _probability;
    int probability;
};

/// Orders awards by their running sum, smallest first; an absent award comes before any present one.
struct AwardsComparer {
    bool operator()(const std::optional<Award>& a, const std::optional<Award>& b) const {
        if (!a || !b) return !a && b;
        return a->getProbability() < b->getProbability();
    }
    bool operator()(const Award& a, const Award& b) const { return a.getProbability() < b.getProbability(); }
};

}  // namespace zarn
