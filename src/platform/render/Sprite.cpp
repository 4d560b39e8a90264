/*
 * Finds baked sprites by name, cuts new ones at run time and turns pixel measures into world
 * units. The handle that `load` gives out shares the atlas's ownership, since a baked sprite
 * refers to its atlas by plain pointer, while a crop carries an owning pointer itself. The codec
 * goes through `load` and turns its ContentError into a reported error.
 */
#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/render/Atlas.h"

namespace zarn {

Sprite::Sprite(const Atlas& atlas, std::string name, PixelRect rect, glm::vec2 pivot, float pixelsPerUnit,
               SliceBorders slice, std::shared_ptr<const Atlas> keep, std::vector<SpritePiece> pieces)
    : atlas_(&atlas),
      keep_(std::move(keep)),
      name_(std::move(name)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      slice_(slice),
      pieces_(std::move(pieces)) {}

SpriteRef Sprite::load(Assets& assets, std::string_view path) {
    // The last slash divides the name, as sheet names may hold slashes themselves: "Ui/Kit/panel"
    // gives "Ui/Kit" and "panel". "panel", "/panel" and "Ui/" are all refused.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size())
        throw ContentError(fmt::format("\"{}\" is no sprite name: a sprite is named \"Sheet/id\"", path));
    const std::string sheet(path.substr(0, slash));
    const std::string_view id = path.substr(slash + 1);
    std::shared_ptr<Atlas> atlas = assets.load<Atlas>(sheet);
    if (!atlas) throw ContentError(fmt::format("no sprite \"{}\": there is no atlas \"{}\"", path, sheet));
    const Sprite* sprite = atlas->find(id);
    if (!sprite) throw ContentError(fmt::format("no sprite \"{}\": the atlas \"{}\" has no \"{}\"", path, sheet, id));
    // The handle shares the atlas's ownership, so holding a sprite keeps its atlas.
    return SpriteRef(std::move(atlas), sprite);
}

glm::vec2 Sprite::normalizedPivot() const { return pivot_ / glm::vec2(rect_.width, rect_.height); }

Rect Sprite::bounds() const {
    // A 100 by 40 sprite with pivot (50, 0) at 100 pixels per unit spans (-0.5, 0) to (0.5, 0.4).
    return Rect::of(-pivot_ / pixelsPerUnit_, (glm::vec2(rect_.width, rect_.height) - pivot_) / pixelsPerUnit_);
}

glm::ivec2 Sprite::textureSize() const { return atlas_->size(); }

SpriteRef Sprite::crop(PixelRect rect, glm::vec2 pivot, float pixelsPerUnit) const {
    // Written as a negation so that NaN is refused as well.
    if (!(pixelsPerUnit > 0))
        throw std::invalid_argument(fmt::format("crop of {}: pixels per unit must be above 0", name_));
    rect.width = std::max(rect.width, 0.0f);
    rect.height = std::max(rect.height, 0.0f);
    // The crop takes over neither borders nor pieces. `shared_from_this` needs an atlas that a
    // shared_ptr already owns.
    return std::make_shared<const Sprite>(*atlas_, name_, rect, pivot * glm::vec2(rect.width, rect.height),
                                          pixelsPerUnit, SliceBorders{}, atlas_->shared_from_this());
}

bool Codec<SpriteRef>::parse(std::string_view text, SpriteRef& out, LoadContext& ctx) {
    text = codec::trim(text);
    if (text.empty()) return out.reset(), true;
    try {
        out = Sprite::load(ctx.assets(), text);
    } catch (const ContentError& e) {
        // `out` keeps its former value here, and the parse still returns true.
        ctx.error(e.what());
    }
    return true;
}

}  // namespace zarn
