/*
 * Converts colours between text, float channels and bytes. Parsing trims the text, then reads
 * either pairs of hex digits after a hash or three to four plain numbers. Printing as hex rounds
 * to bytes, while the codec's printing keeps the floats.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace zarn {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t toByte(float channel) {
    // Clamped first so that the cast cannot wrap; 0.5 becomes 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::array<std::uint8_t, 4> Color::toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

Color Color::lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::parse(std::string_view text) {
    text = codec::trim(text);
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        if (text.size() != 6 && text.size() != 8) return std::nullopt;
        std::array<int, 4> channels{0, 0, 0, 255};
        for (size_t i = 0; i < text.size(); i += 2) {
            const int high = hexDigit(text[i]);
            const int low = hexDigit(text[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // "#ff8000" gives 255, 128 and 0 here, and alpha keeps its preset 255.
            channels[i / 2] = high * 16 + low;
        }
        return bytes(channels[0], channels[1], channels[2], channels[3]);
    }
    auto words = codec::splitWords(text);
    if (words.size() != 3 && words.size() != 4) return std::nullopt;
    // Alpha starts at 1, so three numbers give an opaque colour. The numbers are taken as written,
    // without clamping to 0..1.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < words.size(); ++i)
        if (!codec::parseFloat(words[i], channels[i])) return std::nullopt;
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::hex() const {
    auto [br, bg, bb, ba] = toBytes();
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", br, bg, bb, ba);
}

std::string Codec<Color>::print(const Color& c) {
    // The shortest text that reads back to the same floats.
    return fmt::format("{} {} {} {}", c.r, c.g, c.b, c.a);
}

}  // namespace zarn
