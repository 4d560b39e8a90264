#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace zarn::baker::test {

/// The path of a sheet in the fixtures folder.
std::filesystem::path fixture(const std::string& name);

/// A folder of its own for the running test, emptied on creation.
std::filesystem::path scratchFolder();

/// A fixture sheet baked into a scratch folder, with its atlas read back.
class BakedOutput {
public:
    /// Bakes `sheet` under the name `sheetName`; a BakeError passes through.
    BakedOutput(const std::filesystem::path& sheet, const std::string& sheetName);

    std::filesystem::path folder;
    pugi::xml_document atlas;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< Straight RGBA rows of the atlas image.
    std::string warnings;

    /// The atlas entry of a sprite; fails the test when there is none.
    pugi::xml_node sprite(const std::string& name) const;
    /// The atlas pixel at (x, y).
    std::array<int, 4> pixel(int x, int y) const;
    /// A rig template read back.
    pugi::xml_document rig(const std::string& name) const;
};

}  // namespace zarn::baker::test
