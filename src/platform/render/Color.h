#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Codec.h"

namespace zarn {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. Drawing multiplies a picture by it.
/// Content writes "#rrggbb", "#rrggbbaa", or "r g b" / "r g b a" with channels from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    /// From 8-bit channels.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Channels clamped to 0..1 and rounded to 8 bits, in the order r, g, b, a.
    std::array<std::uint8_t, 4> toBytes() const;
    /// Straight interpolation of every channel; t is not clamped.
    static Color lerp(const Color& from, const Color& to, float t);
    /// "#rrggbb", "#rrggbbaa", "r g b" or "r g b a"; none when the text is none of these.
    static std::optional<Color> parse(std::string_view text);
    /// "#rrggbbaa".
    std::string hex() const;

    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

template <>
struct Codec<Color> {
    static bool parse(std::string_view text, Color& out, LoadContext&) {
        auto c = Color::parse(text);
        if (!c) return false;
        out = *c;
        return true;
    }
    /// Channels as numbers, so that printing and reading again loses nothing.
    static std::string print(const Color& c);
};

}  // namespace zarn
