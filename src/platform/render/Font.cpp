/*
 * Finds installed fonts by name and opens them on demand. The first lookup builds a catalogue: it
 * scans the font folders, opens each font file briefly for its family and style, and files the
 * face under several spellings. A face then holds just its path until a size is asked for, and
 * from there on keeps one SDL_ttf handle that later requests resize. Callers share that handle, so
 * a size or outline lasts until the next request for the same face.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zarn {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// "Dosis ExtraBold", "dosis-extrabold" and "DosisExtraBold" alike.
std::string squeezed(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '_') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void ensureTtf() {
    // SDL_ttf counts its starts, so it is started only when it is not running yet.
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(fmt::format("cannot start text: {}", TTF_GetError()));
}

/// Every face in the system's font folders, by the names people give it.
class Catalogue {
public:
    Catalogue() {
        ensureTtf();
        std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
        if (const char* home = std::getenv("HOME")) {
            folders.push_back(fs::path(home) / ".local/share/fonts");
            folders.push_back(fs::path(home) / ".fonts");
        }
        for (const fs::path& folder : folders) {
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) continue;
            // With an error code the walk does not throw; a failure ends this folder's walk and
            // the next folder is tried.
            for (auto it = fs::recursive_directory_iterator(folder, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                const std::string ext = lower(it->path().extension().string());
                if (ext == ".ttf" || ext == ".otf") add(it->path());
            }
        }
    }

    const Font* find(std::string_view name) const {
        // The name as written, apart from case, goes before the looser match without spaces,
        // hyphens and underscores.
        if (auto it = byName_.find(lower(name)); it != byName_.end()) return it->second;
        if (auto it = bySqueezedName_.find(squeezed(name)); it != bySqueezedName_.end()) return it->second;
        return nullptr;
    }

private:
    void add(const fs::path& file) {
        TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 12);
        if (!probe) return;
        // Copied into strings because the names belong to the probe, which is closed next.
        const std::string family = TTF_FontFaceFamilyName(probe) ? TTF_FontFaceFamilyName(probe) : "";
        const std::string style = TTF_FontFaceStyleName(probe) ? TTF_FontFaceStyleName(probe) : "";
        TTF_CloseFont(probe);
        if (family.empty()) return;
        const bool regular = style.empty() || style == "Regular" || style == "Book" || style == "Normal";
        // "Dosis" with style "ExtraBold" becomes "Dosis ExtraBold", while "Reggae One" with style
        // "Regular" stays "Reggae One".
        const std::string name = regular ? family : family + " " + style;
        faces_.push_back(std::make_unique<Font>(name, file));
        // The face is held through its own pointer, so this address stays good when the vector
        // grows.
        Font* face = faces_.back().get();
        // The first face of a name wins, as the folders list the system's own fonts first.
        byName_.emplace(lower(name), face);
        // A regular face also answers to its full name, such as "Reggae One Regular".
        if (regular) byName_.emplace(lower(family + " " + (style.empty() ? "Regular" : style)), face);
        bySqueezedName_.emplace(squeezed(name), face);
        // The file's name works too: "Dosis-ExtraBold.ttf" is filed as "dosisextrabold".
        bySqueezedName_.emplace(squeezed(file.stem().string()), face);
    }

    std::vector<std::unique_ptr<Font>> faces_;
    std::map<std::string, Font*> byName_;
    std::map<std::string, Font*> bySqueezedName_;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

}  // namespace

const Font* Font::find(std::string_view name) { return catalogue().find(name); }

const Font& Font::named(std::string_view name) {
    if (const Font* f = find(name)) return *f;
    throw std::runtime_error(fmt::format("the font \"{}\" is not installed", name));
}

const Font& Font::sentences() {
    // Looked up once; if named throws, the static stays unset and the next call tries again.
    static const Font& f = named("Dosis ExtraBold");
    return f;
}

const Font& Font::titles() {
    static const Font& f = named("Reggae One");
    return f;
}

Font::~Font() {
    // At exit SDL_ttf may have gone already; its fonts go with it then.
    if (face_ && TTF_WasInit()) TTF_CloseFont(face_);
}

_TTF_Font* Font::at(int pixels, int outline) const {
    ensureTtf();
    if (!face_) {
        face_ = TTF_OpenFont(file_.string().c_str(), pixels);
        if (!face_)
            throw std::runtime_error(fmt::format("cannot read the font {}: {}", file_.string(), TTF_GetError()));
    }
    if (TTF_SetFontSize(face_, pixels) != 0)
        throw std::runtime_error(fmt::format("cannot size the font {}: {}", name_, TTF_GetError()));
    // Set on every call, 0 included, since the shared handle would otherwise keep the last
    // caller's outline.
    TTF_SetFontOutline(face_, outline);
    return face_;
}

bool Codec<const Font*>::parse(std::string_view text, const Font*& out, LoadContext& ctx) {
    text = codec::trim(text);
    if (text.empty()) return out = nullptr, true;
    out = Font::find(text);
    // A missing font is reported here while the parse still returns true, with out left null.
    if (!out) ctx.error(fmt::format("the font \"{}\" is not installed", text));
    return true;
}

}  // namespace zarn
