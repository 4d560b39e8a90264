/*
 * Turns colour text into four floats and back, so that a caller can read a field, change one
 * channel and write it again. read() accepts hex or separated numbers, and write() picks between
 * the two by looking at the text the field held before.
 */
#include "platform/animation/ColorText.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/scene/Codec.h"

namespace zarn {

std::optional<glm::vec4> ColorText::read(std::string_view text) {
    text = codec::trim(text);
    // Starts at all ones, so a text without alpha is opaque.
    glm::vec4 c(1.0f);
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        if (text.size() != 6 && text.size() != 8) return std::nullopt;
        auto digit = [](char ch) {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            return -1;
        };
        // Two digits make one channel: "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha
        // left at 1.
        for (size_t i = 0; i < text.size() / 2; ++i) {
            int high = digit(text[i * 2]), low = digit(text[i * 2 + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            c[static_cast<int>(i)] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return c;
    }
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    auto words = codec::splitWords(spaced);
    if (words.size() != 3 && words.size() != 4) return std::nullopt;
    for (size_t i = 0; i < words.size(); ++i)
        if (!codec::parseFloat(words[i], c[static_cast<int>(i)])) return std::nullopt;
    return c;
}

std::string ColorText::write(const glm::vec4& color, std::string_view like) {
    if (codec::trim(like).starts_with('#')) {
        // Hex can only hold 0 to 1, so values outside are clamped here: 1.5 becomes ff, and 0.5
        // rounds from 127.5 to 80.
        auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    }
    return fmt::format("{} {} {} {}", codec::formatFloat(color.r), codec::formatFloat(color.g),
                       codec::formatFloat(color.b), codec::formatFloat(color.a));
}

}  // namespace zarn
