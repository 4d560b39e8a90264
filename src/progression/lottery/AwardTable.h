#pragma once

#include <vector>

#include "progression/lottery/Award.h"

namespace zarn {

class Random;

/// The lottery's table of prizes and its weighted draw.
class AwardTable {
public:
    AwardTable() = delete;

    /// The 21 prizes (weights adding up to 161), or with `test` the 19 of the test table, all of weight 4 and
    /// no tickets; sorted by weight, lightest first.
    static std::vector<Award> build(bool test);
    /// The sum of the weights.
    static int total(const std::vector<Award>& awards);
    /// Turns the weights into running sums, in list order. Once per table.
    static void accumulate(std::vector<Award>& awards);
    /// The first award whose running sum is greater than `r`; 1 meat when none is (r at the total).
    static Award pick(const std::vector<Award>& awards, float r);
    /// Sums the table and draws from it with a value from 0 to the total, both included: the one draw a table
    /// gives.
    static Award draw(std::vector<Award>& awards, Random& random);
};

}  // namespace zarn
