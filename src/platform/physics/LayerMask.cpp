/*
 * Converts a LayerMask to and from the text that content uses, one bit for each layer listed; a
 * layer without a name is printed as its number.
 */
#include "platform/physics/LayerMask.h"

#include <fmt/format.h>

#include "platform/scene/Layers.h"

namespace zarn {

bool Codec<LayerMask>::parse(std::string_view text, LayerMask& out, LoadContext& ctx) {
    text = codec::trim(text);
    if (text == "Everything") return out = LayerMask::everything(), true;
    if (text == "Nothing" || text.empty()) return out = LayerMask::nothing(), true;
    unsigned bits = 0;
    bool ok = true;
    for (auto name : codec::splitList(text)) {
        int layer = Layers::byName(name);
        if (layer < 0) {
            ctx.error(fmt::format("no layer \"{}\"", name));
            ok = false;
            continue;
        }
        // With Ground on layer 3 and Platform on layer 5, the list "Ground, Platform" gives 8 | 32
        // = 40.
        bits |= 1u << layer;
    }
    // One unknown name leaves out as it was, though the loop has gone on to report the other bad
    // names too.
    if (ok) out = LayerMask(bits);
    // A bad name is reported above with its own message; the field itself is not malformed.
    return true;
}

std::string Codec<LayerMask>::print(const LayerMask& mask) {
    if (mask.bits == ~0u) return "Everything";
    if (mask.bits == 0) return "Nothing";
    std::string text;
    for (int layer = 0; layer < Layers::count; ++layer) {
        if (!mask.contains(layer)) continue;
        const std::string& name = Layers::name(layer);
        text += (text.empty() ? "" : ", ") + (name.empty() ? std::to_string(layer) : name);
    }
    return text;
}

}  // namespace zarn
