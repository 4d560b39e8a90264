/*
 * Checks that the libraries mapped into the process while a window and renderer exist are still
 * mapped once both are destroyed, by comparing name snapshots taken before, during and after.
 */
#include <gtest/gtest.h>
#include <link.h>
#include <stdlib.h>

#include <set>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace zarn::test {
namespace {

std::set<std::string> loadedLibraries() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The main program is normally reported with an empty name, so nameless entries are
            // skipped.
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

TEST(LoadedLibraries, TheGraphicsDriverStaysLoadedAfterTheWindowCloses) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::set<std::string> before = loadedLibraries();
    std::set<std::string> drawing;
    {
        Window window(WindowOptions{.title = "Zarn", .width = 64, .height = 64});
        Renderer renderer(window, false);
        drawing = loadedLibraries();
    }
    const std::set<std::string> after = loadedLibraries();
    // Without this check the loop below could pass although no driver was ever loaded.
    EXPECT_GT(drawing.size(), before.size()) << "drawing loads a driver";
    for (const std::string& name : drawing) EXPECT_EQ(after.count(name), 1u) << name << " was unloaded";
}

}  // namespace
}  // namespace zarn::test
