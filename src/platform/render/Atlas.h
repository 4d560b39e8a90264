#pragma once

#include <filesystem>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace zarn {

class Assets;

/// A baked sheet: one texture and the sprites cut from it, read from `atlases/<Sheet>.xml` beside its PNG. It is
/// shared through Assets::load and lives while any of its sprites is held; the texture loads when a renderer first
/// needs it, so only the atlases of the scenes in use take memory. An atlas read while a renderer draws belongs to
/// a scene about to show: its PNG is decoded on another thread while the scene is built, and every such picture
/// becomes a texture at the first use of any atlas.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    /// The atlas of a sheet ("Ui/Kit"): null when there is none (logged); throws ContentError when its
    /// description is malformed or its image is missing.
    static std::shared_ptr<Atlas> load(Assets& assets, std::string sheet);
    /// Reads an atlas description whose image lies in `imageDir`. Throws ContentError naming `source` and the line.
    static std::shared_ptr<Atlas> read(std::string_view xml, std::string sheet, const std::filesystem::path& source,
                                       const std::filesystem::path& imageDir);

    const std::string& name() const { return name_; }
    /// In pixels, at full quality.
    glm::ivec2 size() const { return size_; }
    const std::filesystem::path& image() const { return image_; }
    /// The sprite with this id, or null.
    const Sprite* find(std::string_view id) const;
    std::vector<std::string> ids() const;

    /// The texture, loaded on first use and again after a change of quality or renderer; null without a renderer
    /// that draws, or when the image cannot be read (logged once).
    Texture* texture() const { return loaded(texture_, false); }
    /// The same shape in white, for outlines.
    Texture* silhouette() const { return loaded(silhouette_, true); }

    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

private:
    Atlas() = default;
    Texture* loaded(std::unique_ptr<Texture>& slot, bool silhouette) const;
    /// Starts decoding the picture on another thread.
    void decodeSoon();
    /// Makes the textures of every atlas whose picture was being decoded, waiting for those not yet done.
    static void finishDecoding();

    std::string name_;
    std::filesystem::path image_;
    glm::ivec2 size_{0};
    std::vector<std::unique_ptr<Sprite>> sprites_;  ///< Stable addresses: handles alias them.
    mutable std::unique_ptr<Texture> texture_;
    mutable std::unique_ptr<Texture> silhouette_;
    mutable std::future<Texture::Decoded> decoding_;
    mutable bool failed_ = false;
};

}  // namespace zarn
