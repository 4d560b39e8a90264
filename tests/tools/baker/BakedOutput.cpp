/*
 * Bakes a fixture sheet and reads the results back for the tests to query. The constructor takes
 * an empty folder from scratchFolder, lets bakeSheet write into it while collecting its messages,
 * then loads the atlas XML and image into memory; sprite and pixel answer from there, while rig
 * reads its file on each call. All of this needs a running test, because the folder is named after
 * it.
 */
#include "BakedOutput.h"

#include <sstream>

#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <unistd.h>

#include "Baker.h"

namespace zarn::baker::test {

std::filesystem::path fixture(const std::string& name) { return std::filesystem::path(ZARN_BAKER_FIXTURES) / name; }

namespace {

/// This process's scratch folders, removed when the tests are over.
class ScratchRoot {
public:
    ScratchRoot() : path(std::filesystem::temp_directory_path() / ("zarn-baker-tests-" + std::to_string(::getpid()))) {}
    ~ScratchRoot() {
        // The overload with an error code does not throw on a failed removal, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::filesystem::path path;
};

}  // namespace

std::filesystem::path scratchFolder() {
    static const ScratchRoot root;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would make nested folders:
    // "Baker/Errors.NameFileAndLine/nested" becomes "Baker_Errors.NameFileAndLine_nested".
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path folder = root.path / name;
    // A second call within one test empties the folder the first call returned, so one test cannot
    // keep files in two.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

BakedOutput::BakedOutput(const std::filesystem::path& sheet, const std::string& sheetName) : folder(scratchFolder()) {
    std::ostringstream messages;
    bakeSheet(sheet, sheetName, folder, messages);
    warnings = messages.str();
    const std::filesystem::path base = folder / "atlases" / sheetName;
    const pugi::xml_parse_result parsed = atlas.load_file((base.string() + ".xml").c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the buffer is always width * height *
    // 4 bytes.
    stbi_uc* pixels = stbi_load((base.string() + ".png").c_str(), &width, &height, &channels, 4);
    EXPECT_NE(pixels, nullptr) << "no atlas image";
    if (pixels != nullptr) {
        rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
        stbi_image_free(pixels);
    }
}

pugi::xml_node BakedOutput::sprite(const std::string& name) const {
    const pugi::xml_node node = atlas.child("atlas").find_child_by_attribute("sprite", "name", name.c_str());
    EXPECT_TRUE(node) << "no sprite " << name;
    return node;
}

std::array<int, 4> BakedOutput::pixel(int x, int y) const {
    // Rows follow one another from the top: at width 100, pixel (3, 2) starts at byte (200 + 3) *
    // 4 = 812. The caller must keep x and y inside the image.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

pugi::xml_document BakedOutput::rig(const std::string& name) const {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file((folder / "Rigs" / (name + ".xml")).c_str());
    EXPECT_TRUE(parsed) << "rig " << name << ": " << parsed.description();
    return document;
}

}  // namespace zarn::baker::test
