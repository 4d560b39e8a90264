#include "app/AssetRoots.h"

#include <system_error>

#include "platform/content/ContentError.h"

namespace zarn {

namespace fs = std::filesystem;

fs::path AssetRoots::executableFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) throw ContentError("cannot tell where the game is installed: /proc/self/exe: " + error.message());
    return self.parent_path();
}

std::vector<fs::path> AssetRoots::find(const std::vector<fs::path>& extra) {
    std::vector<fs::path> roots;
    for (const fs::path& root : extra) {
        if (!fs::is_directory(root)) throw ContentError("no content folder " + root.string());
        roots.push_back(fs::absolute(root));
    }
    const fs::path here = executableFolder();
    // The game's own assets are known by their scenes: a build folder has an "assets" folder of its own too.
    auto holdsAssets = [](const fs::path& folder) { return fs::is_directory(folder / "Scenes"); };
    const fs::path installed = (here / "../share/zarn").lexically_normal();
    fs::path assets = (here / "../../assets").lexically_normal();
    fs::path baked = here / "baked";
    if (!holdsAssets(assets) && holdsAssets(installed / "assets")) {
        assets = installed / "assets";
        baked = installed / "baked";
    }
#ifdef ZARN_SOURCE_ASSETS
    if (!holdsAssets(assets)) assets = ZARN_SOURCE_ASSETS;
#endif
    if (!holdsAssets(assets))
        throw ContentError("the game's assets are missing: no folder " +
                           (here / "../../assets").lexically_normal().string() + " nor " +
                           (installed / "assets").string());
    roots.push_back(assets);
#ifdef ZARN_BAKED_ASSETS
    // A program of the build's other than the game (a test) finds the art the build baked.
    if (!fs::is_directory(baked)) baked = ZARN_BAKED_ASSETS;
#endif
    if (fs::is_directory(baked)) roots.push_back(baked);
    return roots;
}

}  // namespace zarn
