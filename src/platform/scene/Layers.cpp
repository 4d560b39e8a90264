/*
 * Maps layer names to indices and bit masks through one shared table, which starts with two named
 * layers.
 */
#include "platform/scene/Layers.h"

#include "platform/scene/Codec.h"

namespace zarn {

std::array<std::string, Layers::count>& Layers::names() {
    static std::array<std::string, count> table = [] {
        std::array<std::string, count> t;
        t[0] = "Default";
        t[5] = "UI";
        return t;
    }();
    return table;
}

int Layers::byName(std::string_view name) {
    auto& table = names();
    // Names win over numbers: if layer 3 is named "7", then "7" gives 3. Unnamed entries are
    // skipped, so an empty name does not match them.
    for (int i = 0; i < count; ++i)
        if (!table[i].empty() && table[i] == name) return i;
    long long n = -1;
    if (codec::parseInt(name, n) && n >= 0 && n < count) return static_cast<int>(n);
    return -1;
}

// The index wraps to stay inside the table: 33 reads entry 1.
const std::string& Layers::name(int layer) { return names()[static_cast<size_t>(layer) % count]; }

void Layers::define(int layer, std::string name) {
    if (layer >= 0 && layer < count) names()[layer] = std::move(name);
}

unsigned Layers::mask(std::initializer_list<std::string_view> list) {
    unsigned m = 0;
    // Unknown names add no bit. With the starting table, "Default" and "UI" give 1 | 32 = 33.
    for (auto n : list)
        if (int l = byName(n); l >= 0) m |= 1u << l;
    return m;
}

}  // namespace zarn
