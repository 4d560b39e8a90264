/*
 * Turns an XML sheet description into sprites and brings its picture in as textures. load() finds
 * the file, read() checks it and throws ContentError at the first fault, and decodeSoon() starts
 * decoding the picture on another thread when a renderer is running. The next call of loaded() on
 * any atlas collects the whole waiting list through finishDecoding(). When that leaves no usable
 * texture, loaded() reads the image file itself.
 */
#include "platform/render/Atlas.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <semaphore>
#include <sstream>

#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/render/Renderer.h"

namespace zarn {

namespace {

/// The atlases whose pictures are being decoded, for the first use of any atlas to make all their textures. Only
/// the renderer's thread touches it.
std::vector<Atlas*> decodingAtlases;

/// A few pictures are decoded at once: each holds its pixels until it becomes a texture, and a scene's worth at
/// once would make a peak of memory.
std::counting_semaphore<> decoders(3);

// Lines count from 1: an offset with one newline before it gives 2. A negative offset, meaning no
// known place, gives 0, and one past the end is cut to the text's length.
int lineAt(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<size_t>(offset, text.size()), '\n'));
}

}  // namespace

std::shared_ptr<Atlas> Atlas::load(Assets& assets, std::string sheet) {
    const std::string resource = "atlases/" + sheet;
    auto file = assets.locate(resource, ".xml");
    // A missing sheet is only a warning and null; one that is there but cannot be read or is
    // malformed throws.
    if (!file) {
        spdlog::warn("no atlas \"{}\"", sheet);
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw ContentError(fmt::format("{}: cannot be read", file->string()));
    return read(text.str(), std::move(sheet), *file, file->parent_path());
}

std::shared_ptr<Atlas> Atlas::read(std::string_view xml, std::string sheet, const std::filesystem::path& source,
                                   const std::filesystem::path& imageDir) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    const std::string where = source.string();
    if (!parsed) throw ContentError(fmt::format("{}:{}: {}", where, lineAt(xml, parsed.offset), parsed.description()));
    pugi::xml_node root = document.child("atlas");
    if (!root) throw ContentError(fmt::format("{}:1: an atlas must be an <atlas> element", where));
    auto fail = [&](const pugi::xml_node& node, const std::string& message) {
        return ContentError(fmt::format("{}:{}: {}", where, lineAt(xml, node.offset_debug()), message));
    };

    std::shared_ptr<Atlas> atlas(new Atlas());
    // Set before any sprite is read, since find() strips the length of this name from each
    // sprite's name.
    atlas->name_ = std::move(sheet);
    atlas->size_ = {root.attribute("width").as_int(), root.attribute("height").as_int()};
    if (atlas->size_.x <= 0 || atlas->size_.y <= 0) throw fail(root, "the atlas needs a width and a height");
    const std::string image = root.attribute("image").as_string();
    if (image.empty()) throw fail(root, "the atlas names no image");
    atlas->image_ = imageDir / image;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(atlas->image_, ec))
        throw fail(root, fmt::format("its image {} is missing", atlas->image_.string()));

    for (pugi::xml_node node : root.children("sprite")) {
        const std::string id = node.attribute("name").as_string();
        if (id.empty()) throw fail(node, "a sprite without a name");
        if (atlas->find(id)) throw fail(node, fmt::format("a second sprite \"{}\"", id));
        const float x = node.attribute("x").as_float();
        const float yTop = node.attribute("y").as_float();
        const float w = node.attribute("w").as_float();
        const float h = node.attribute("h").as_float();
        const float ppu = node.attribute("ppu").as_float();
        // Missing numbers read as 0, which is refused here; a missing x or y is simply the left or
        // top edge.
        if (w <= 0 || h <= 0 || ppu <= 0) throw fail(node, fmt::format("sprite \"{}\" needs w, h and ppu", id));
        if (x < 0 || yTop < 0 || x + w > atlas->size_.x || yTop + h > atlas->size_.y)
            throw fail(node, fmt::format("sprite \"{}\" lies outside the atlas", id));
        SliceBorders slice;
        if (pugi::xml_attribute s = node.attribute("slice")) {
            std::istringstream words(s.as_string());
            if (!(words >> slice.left >> slice.top >> slice.right >> slice.bottom))
                throw fail(node, fmt::format("sprite \"{}\": slice must be four numbers", id));
        }
        // The description counts y down from the top; sprites count it up from the bottom, like the world.
        const float bottom = static_cast<float>(atlas->size_.y) - yTop - h;
        // In an atlas 256 high, a sprite with y 10 and h 20 gets bottom 256 - 10 - 20 = 226.
        const PixelRect rect{x, bottom, w, h};
        // Pieces are rectangles of four numbers each, x y w h from the sprite's top-left.
        std::vector<SpritePiece> pieces;
        for (const bool solid : {false, true}) {
            std::istringstream words(node.attribute(solid ? "solid" : "blended").as_string());
            float px, py, pw, ph;
            while (words >> px >> py >> pw >> ph) {
                if (pw <= 0 || ph <= 0 || px < 0 || py < 0 || px + pw > w || py + ph > h)
                    throw fail(node, fmt::format("sprite \"{}\": a piece lies outside it", id));
                // With that sprite, the piece 2 3 4 5 has its bottom at 226 + 20 - 3 - 5 = 238 in
                // the atlas.
                pieces.push_back({{x + px, bottom + h - py - ph, pw, ph}, solid});
            }
            if (!words.eof()) throw fail(node, fmt::format("sprite \"{}\": pieces are four numbers each", id));
        }
        // Unlike the pieces, the pivot is relative to the sprite's own corner: with h 20, a pivotY
        // of 5 from the top becomes 15 from the bottom. Without the attributes it is the top-left.
        const glm::vec2 pivot(node.attribute("pivotX").as_float(), h - node.attribute("pivotY").as_float());
        atlas->sprites_.push_back(std::make_unique<Sprite>(*atlas, atlas->name_ + "/" + id, rect, pivot, ppu, slice,
                                                           nullptr, std::move(pieces)));
    }
    // Loading while a renderer draws is loading for a scene about to show.
    if (Renderer::exists() && Renderer::current().sdl()) atlas->decodeSoon();
    return atlas;
}

// finishDecoding() must not meet a dead pointer in the list. A future from std::async also waits
// when destroyed, so an atlas dropped in mid-decode blocks until its task ends.
Atlas::~Atlas() { std::erase(decodingAtlases, this); }

void Atlas::decodeSoon() {
    decoding_ = std::async(std::launch::async, [file = image_, quality = Texture::quality()] {
        decoders.acquire();
        struct Release {
            ~Release() {
                // The decoder's thread ends with the task: what SDL keeps for it (the text of an error) goes too.
                SDL_TLSCleanup();
                decoders.release();
            }
        } release;
        return Texture::decode(file, quality);
    });
    decodingAtlases.push_back(this);
}

void Atlas::finishDecoding() {
    // The list is emptied first, as each result is to be taken once. get() waits for its picture,
    // so this blocks until all have finished.
    for (Atlas* atlas : std::exchange(decodingAtlases, {})) {
        try {
            Texture::Decoded picture = atlas->decoding_.get();
            // A picture decoded for a quality that has since changed is thrown away; loaded() then
            // reads the file again.
            if (picture.quality == Texture::quality() && Renderer::exists() && Renderer::current().sdl())
                atlas->texture_ = Texture::fromDecoded(std::move(picture));
        } catch (const std::exception& e) {
            atlas->failed_ = true;
            spdlog::error("atlas \"{}\": {}", atlas->name_, e.what());
        }
    }
}

const Sprite* Atlas::find(std::string_view id) const {
    // Names are the atlas name, a slash and the id: for atlas ui and sprite ui/button the prefix
    // is 3 characters.
    const size_t prefix = name_.size() + 1;
    for (auto& sprite : sprites_)
        if (std::string_view(sprite->name()).substr(prefix) == id) return sprite.get();
    return nullptr;
}

std::vector<std::string> Atlas::ids() const {
    std::vector<std::string> all;
    for (auto& sprite : sprites_) all.push_back(sprite->name().substr(name_.size() + 1));
    return all;
}

Texture* Atlas::loaded(std::unique_ptr<Texture>& slot, bool silhouette) const {
    // Comes before the slot is looked at, because finishing may fill that very slot.
    if (!decodingAtlases.empty()) finishDecoding();
    if (slot && slot->handle() && slot->loadedQuality() == Texture::quality()) return slot.get();
    // Frees the stale texture before its replacement loads, so a pointer returned earlier is dead
    // from here on.
    slot.reset();
    if (failed_ || !Renderer::exists() || !Renderer::current().sdl()) return nullptr;
    try {
        slot = Texture::fromFile(image_, silhouette);
    } catch (const std::exception& e) {
        // Remembered so that the image is not tried, and the error not logged, again on every
        // call.
        failed_ = true;
        spdlog::error("atlas \"{}\": {}", name_, e.what());
        return nullptr;
    }
    return slot.get();
}

}  // namespace zarn
