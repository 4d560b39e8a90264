#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/Color.h"

namespace zarn {

/// Pixels read back from a drawing: 8-bit RGBA, rows from the top, for screenshots and for tests that look at
/// what was drawn.
class Picture {
public:
    Picture(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixel `x` from the left and `y` from the top.
    Color at(int x, int y) const;
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    /// Writes a PNG; throws std::runtime_error naming the file when it cannot.
    void savePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace zarn
