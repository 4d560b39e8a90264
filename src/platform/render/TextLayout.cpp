/*
 * Breaks a text into lines, measures them with SDL_ttf and places them in a block. Breaking and
 * measuring use the face without an outline; the outline is added afterwards as a margin.
 * Horizontal placement needs a second pass, since it depends on the widest line.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"

namespace zarn {

namespace {

int widthOf(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    // A failed measurement counts as width 0, just like an empty text.
    if (text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextLayout TextLayout::make(const Font& font, int pixels, int outline, std::string_view text, int wrapPixels,
                            float lineSpacing, TextAlign align) {
    TextLayout layout;
    layout.outline = outline;
    if (text.empty()) return layout;
    TTF_Font* face = font.at(std::max(pixels, 1), 0);
    layout.lineHeight = TTF_FontHeight(face);
    layout.lineStep = static_cast<int>(std::lround(TTF_FontLineSkip(face) * lineSpacing));

    size_t start = 0;
    // The `<=` lets a text that ends in a new line keep its empty last line: one letter and a new
    // line give two lines.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrapPixels <= 0) {
            layout.lines.push_back({std::string(paragraph)});
        } else {
            std::string line;
            size_t at = 0;
            while (at < paragraph.size()) {
                const size_t space = std::min(paragraph.find(' ', at), paragraph.size());
                const std::string_view word = paragraph.substr(at, space - at);
                at = space + 1;
                if (word.empty()) {
                    // A run of blanks inside a line keeps its width: a text may leave a gap for a picture.
                    if (!line.empty()) line += ' ';
                    continue;
                }
                std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
                // A word moves to a new line only if something already stands on this one, so an
                // overlong word isn't preceded by an empty line.
                if (!line.empty() && widthOf(face, longer) > wrapPixels) {
                    layout.lines.push_back({std::move(line)});
                    line = std::string(word);
                } else {
                    line = std::move(longer);
                }
            }
            layout.lines.push_back({std::move(line)});
        }
        start = end + 1;
    }

    int widest = 0;
    for (Line& l : layout.lines) widest = std::max(widest, l.width = widthOf(face, l.text));
    for (Line& l : layout.lines) {
        const int room = widest - l.width;
        l.x = outline + (align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room);
    }
    const int count = static_cast<int>(layout.lines.size());
    // The last line counts its height, not a step: three lines with step 24, height 20 and outline
    // 2 make 2 * 24 + 20 + 4 = 72.
    layout.size = {widest + 2 * outline, (count - 1) * layout.lineStep + layout.lineHeight + 2 * outline};
    return layout;
}

}  // namespace zarn
