#pragma once

#include <array>

namespace zarn {

/// Which of the 32 object layers meet in contacts: a symmetric table, every pair meeting at first.
/// Queries do not consult it; they take a LayerMask of their own.
class LayerTable {
public:
    LayerTable() { rows_.fill(~0u); }

    bool meet(int a, int b) const { return valid(a) && valid(b) && (rows_[a] >> b) & 1u; }
    void set(int a, int b, bool meet) {
        if (!valid(a) || !valid(b)) return;
        if (meet) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }
    /// The layers that layer `a` meets, as mask bits.
    unsigned row(int a) const { return valid(a) ? rows_[a] : 0u; }

private:
    static bool valid(int layer) { return layer >= 0 && layer < 32; }
    std::array<unsigned, 32> rows_;
};

}  // namespace zarn
