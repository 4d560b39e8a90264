/*
 * Bakes whole sheets into a scratch folder and checks what is on disk afterwards: after a failed
 * bake, a renamed rig, a repeated bake and a refused name. Sheets come from fixtures or from
 * frogSheet text saved with write, and slurp reads results back as raw bytes for comparison. Where
 * a test bakes twice into one folder the order matters, because the first bake supplies the files
 * that the second must keep or replace.
 */
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BakeError.h"
#include "BakedOutput.h"
#include "Baker.h"

namespace zarn::baker::test {
namespace {

// A file that can't be opened gives an empty string, since the failed stream yields no characters.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a bake reads it.
void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string frogSheet(const std::string& rigName) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">\n"
           "  <g data-rig=\"" +
           rigName +
           "\" data-pivot=\"50 50\"><g id=\"frog.body\"><rect x=\"40\" y=\"40\" width=\"20\" height=\"20\"/></g></g>\n"
           "</svg>\n";
}

TEST(Output, AFaultySheetLeavesTheLastBakeAlone) {
    const std::filesystem::path out = scratchFolder();
    std::ostringstream warnings;
    bakeSheet(fixture("kit.svg"), "Ui/Kit", out, warnings);
    const std::string image = slurp(out / "atlases/Ui/Kit.png");
    const std::string xml = slurp(out / "atlases/Ui/Kit.xml");
    // Without this check the comparisons below would also hold between two missing files.
    ASSERT_FALSE(image.empty());
    for (const char* broken : {"errors/outside.svg", "errors/too-big.svg"}) {
        EXPECT_THROW(bakeSheet(fixture(broken), "Ui/Kit", out, warnings), BakeError) << broken;
        EXPECT_EQ(slurp(out / "atlases/Ui/Kit.png"), image) << broken;
        EXPECT_EQ(slurp(out / "atlases/Ui/Kit.xml"), xml) << broken;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST(Output, ARenamedRigLeavesNoOldTemplateBehind) {
    const std::filesystem::path out = scratchFolder();
    const std::filesystem::path sheet = out / "Frog.svg";
    std::ostringstream warnings;
    write(sheet, frogSheet("Frog"));
    bakeSheet(sheet, "Creatures/Frog", out, warnings);
    // Shows that the first bake wrote the template, so its absence later must come from the second
    // bake.
    ASSERT_TRUE(std::filesystem::exists(out / "Rigs/Frog.xml"));
    write(sheet, frogSheet("Critters/Toad"));
    bakeSheet(sheet, "Creatures/Frog", out, warnings);
    EXPECT_FALSE(std::filesystem::exists(out / "Rigs/Frog.xml"));
    EXPECT_TRUE(std::filesystem::exists(out / "Rigs/Critters/Toad.xml"));
    // Another sheet's templates are its own.
    bakeSheet(fixture("rig.svg"), "Creatures/Wasp", out, warnings);
    EXPECT_TRUE(std::filesystem::exists(out / "Rigs/Critters/Toad.xml"));
    EXPECT_TRUE(std::filesystem::exists(out / "Rigs/Wasp.xml"));
}

TEST(Output, BakingTwiceGivesTheSameFiles) {
    const std::filesystem::path out = scratchFolder();
    const std::filesystem::path first = out / "first";
    const std::filesystem::path second = out / "second";
    std::ostringstream warnings;
    bakeSheet(fixture("rig.svg"), "Creatures/Wasp", first, warnings);
    bakeSheet(fixture("rig.svg"), "Creatures/Wasp", second, warnings);
    for (const char* file : {"atlases/Creatures/Wasp.png", "atlases/Creatures/Wasp.xml", "Rigs/Wasp.xml"}) {
        EXPECT_EQ(slurp(first / file), slurp(second / file)) << file;
    }
}

TEST(Output, NamesThatLeaveTheOutputFolderAreRefused) {
    const std::filesystem::path out = scratchFolder();
    std::ostringstream warnings;
    // Refusal goes further than paths that climb out: a doubled slash and a dot segment would stay
    // inside the folder, yet they are refused too.
    for (const char* name : {"../Kit", "/Kit", "Ui//Kit", "Ui/./Kit", ""}) {
        EXPECT_THROW(bakeSheet(fixture("kit.svg"), name, out, warnings), BakeError) << name;
    }
    const std::filesystem::path sheet = out / "Frog.svg";
    write(sheet, frogSheet("../../Frog"));
    // Caught by hand instead of with EXPECT_THROW because the message must also carry the sheet's
    // name and line.
    try {
        bakeSheet(sheet, "Creatures/Frog", out, warnings);
        FAIL() << "baked a rig named ../../Frog";
    } catch (const BakeError& error) {
        EXPECT_NE(std::string(error.what()).find("Frog.svg:2:"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zarn::baker::test
