/*
 * Sends made-up RGBA images through the encoder and back through stb_image, and demands the same
 * bytes. Using a separate decoder means the output must be a PNG that others can read.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "Image.h"
#include "PngEncoder.h"

namespace zarn::baker {
namespace {

TEST(PngEncoder, DecodesToTheSamePixels) {
    // Flat runs, gradients in both directions and noise, so that rows choose different filters.
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {64, 48}}) {
        Image image(width, height);
        std::uint32_t noise = 12345;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The fixed seed gives the same noise on each run, and unsigned arithmetic wraps
                // by definition. The top byte is used below because the low bits of such a
                // generator repeat quickly.
                noise = noise * 1103515245u + 12345u;
                std::uint8_t* p = image.pixel(x, y);
                p[0] = static_cast<std::uint8_t>(x * 4);
                p[1] = static_cast<std::uint8_t>(y * 5);
                p[2] = y % 3 == 0 ? static_cast<std::uint8_t>(noise >> 24) : 200;
                // The right half includes pixels of alpha 0 that still have colour, so colour
                // under clear pixels must survive as well.
                p[3] = static_cast<std::uint8_t>(x < width / 2 ? 255 : (x * y) & 0xff);
            }
        }
        const std::string png = encodePng(image);
        int w = 0;
        int h = 0;
        int channels = 0;
        // The last argument forces four channels in the result, while `channels` reports what the
        // file itself holds.
        stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                 static_cast<int>(png.size()), &w, &h, &channels, 4);
        ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        EXPECT_EQ(channels, 4);
        EXPECT_EQ(std::basic_string<std::uint8_t>(decoded, image.bytes().size()),
                  std::basic_string<std::uint8_t>(image.bytes().data(), image.bytes().size()));
        stbi_image_free(decoded);
    }
}

}  // namespace
}  // namespace zarn::baker
