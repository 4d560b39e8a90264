/*
 * Checks where the data folder is placed on a system with XDG variables, and how it is created.
 * The path cases set the environment and then ask for the standard path, while the creation test
 * works inside a temporary directory and counts logged errors.
 */
#include "platform/system/DataFolder.h"
#include "platform/system/LogHook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace zarn {
namespace {

namespace fs = std::filesystem;

struct Environment {
    const char* name;
    const char* xdgDataHome;  // null: unset
    const char* home;
    const char* expected;
};

void PrintTo(const Environment& e, std::ostream* out) { *out << e.name; }

class DataFolderStandardPath : public ::testing::TestWithParam<Environment> {};

TEST_P(DataFolderStandardPath, FollowsXdgThenHome) {
    const Environment& e = GetParam();
    // The environment belongs to the whole process, so each case sets or clears both variables
    // rather than inherit what the previous case left. Null and "" are separate cases because an
    // unset variable and an empty one look different to getenv.
    if (e.xdgDataHome)
        setenv("XDG_DATA_HOME", e.xdgDataHome, 1);
    else
        unsetenv("XDG_DATA_HOME");
    setenv("HOME", e.home, 1);
    EXPECT_EQ(DataFolder::standardPath("zarn"), fs::path(e.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderStandardPath,
                         ::testing::Values(Environment{"XdgSet", "/data/home", "/home/p", "/data/home/zarn"},
                                           Environment{"XdgUnset", nullptr, "/home/p", "/home/p/.local/share/zarn"},
                                           Environment{"XdgEmpty", "", "/home/p", "/home/p/.local/share/zarn"},
                                           Environment{"XdgRelativeIsIgnored", "data", "/home/p",
                                                       "/home/p/.local/share/zarn"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, IsMadeOnDemandOrSaysWhyNot) {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer rather than a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "zarn-data-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    std::vector<std::string> errors;
    const auto subscription = LogHook::subscribe([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });

    const DataFolder nested(root / "a" / "b" / "zarn");
    // Constructing the object only names the path; the missing parents a and b are created with it
    // by ensureExists().
    EXPECT_FALSE(fs::exists(nested.path()));
    EXPECT_TRUE(nested.ensureExists());
    EXPECT_TRUE(fs::is_directory(nested.path()));
    // A second call finds the folder in place and must still report success.
    EXPECT_TRUE(nested.ensureExists());
    EXPECT_TRUE(errors.empty());

    std::ofstream(root / "plain-file") << "x";
    // Two ways to be blocked by a regular file: as a parent of the wanted folder, then as the
    // folder itself. Each returns false and logs one error, which gives the 2 below.
    EXPECT_FALSE(DataFolder(root / "plain-file" / "zarn").ensureExists());
    EXPECT_FALSE(DataFolder(root / "plain-file").ensureExists());
    EXPECT_EQ(errors.size(), 2u);
    fs::remove_all(root);
}

}  // namespace
}  // namespace zarn
