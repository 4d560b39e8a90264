#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class Font;

/// Horizontal placement of a text's lines, and of the block at its object.
enum class TextAlign { Left, Center, Right };
/// Vertical placement of the block at its object.
enum class VerticalAlign { Top, Middle, Bottom };

/// A text broken into lines and measured in pixels at one font size: what the text renderer draws and what
/// preferred sizes come from.
struct TextLayout {
    struct Line {
        std::string text;
        int width = 0;  ///< Pixels, without the outline.
        int x = 0;      ///< Left edge within the block, outline included.
    };

    /// Breaks at new lines, and at spaces where a line would pass `wrapPixels` (0: only at new lines). A word
    /// wider than the wrap keeps a line of its own. Throws std::runtime_error when the font cannot be read.
    static TextLayout make(const Font& font, int pixels, int outline, std::string_view text, int wrapPixels,
                           float lineSpacing, TextAlign align);

    std::vector<Line> lines;
    int outline = 0;     ///< Pixels around every glyph.
    int lineStep = 0;    ///< Pixels from one line's top to the next.
    int lineHeight = 0;  ///< Pixels of one line.
    glm::ivec2 size{0};  ///< The whole block, outline included.
};

}  // namespace zarn
