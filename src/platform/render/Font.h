#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/Codec.h"

struct _TTF_Font;  // SDL_ttf's font, declared as SDL_ttf declares it

namespace zarn {

/// A font face installed on the system, found by family and style as people name it: "Reggae One" (titles and
/// numbers), "Dosis ExtraBold" (sentences). Faces live for the whole run.
class Font {
public:
    /// The face of that name, or null. The first call looks through the system's font folders once.
    static const Font* find(std::string_view name);
    /// The face of that name; throws std::runtime_error when it is not installed.
    static const Font& named(std::string_view name);
    /// Dosis ExtraBold, for sentences.
    static const Font& sentences();
    /// Reggae One, for titles and numbers.
    static const Font& titles();

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    /// The face set to `pixels` high with an outline of `outline` pixels (0: none), to measure and render with
    /// until the next call. Throws std::runtime_error when the file cannot be read.
    _TTF_Font* at(int pixels, int outline) const;

    Font(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    std::string name_;
    std::filesystem::path file_;
    mutable _TTF_Font* face_ = nullptr;
};

/// Content names a font by family and style; one that is not installed is an error at its line.
template <>
struct Codec<const Font*> {
    static bool parse(std::string_view text, const Font*& out, LoadContext& ctx);
    static std::string print(const Font* font) { return font ? font->name() : ""; }
};

}  // namespace zarn
