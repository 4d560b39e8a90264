#pragma once

#include <string>

#include "Image.h"

namespace zarn::baker {

/// Encodes an image as an 8-bit straight-alpha RGBA PNG. zlib compresses at a low level: the build waits on this, so
/// speed counts as much as size.
std::string encodePng(const Image& image);

}  // namespace zarn::baker
