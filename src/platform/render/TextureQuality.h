#pragma once

namespace zarn {

/// How finely atlases are loaded: Half keeps every second pixel's worth (a quarter of the memory) for small
/// devices; the world size of everything stays the same.
enum class TextureQuality {
    Full,  ///< every texture at its full size
    Half,  ///< every texture at half its width and height
};

}  // namespace zarn
