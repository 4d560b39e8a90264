#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Codec.h"

namespace zarn {

/// A set of object layers (bit n is layer n, see Layers), as queries take it and content writes it:
/// `whatIsGround="Ground, Platform"`, "Everything" or "Nothing".
struct LayerMask {
    unsigned bits = ~0u;

    LayerMask() = default;
    LayerMask(unsigned mask) : bits(mask) {}
    static LayerMask everything() { return LayerMask(~0u); }
    static LayerMask nothing() { return LayerMask(0u); }

    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

template <>
struct Codec<LayerMask> {
    /// A comma-separated list of layer names (or numbers); an unknown name is a located error.
    static bool parse(std::string_view text, LayerMask& out, LoadContext& ctx);
    static std::string print(const LayerMask& mask);
};

}  // namespace zarn
