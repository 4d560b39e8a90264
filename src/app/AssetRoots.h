#pragma once

#include <filesystem>
#include <vector>

namespace zarn {

/// Where the game finds its content, worked out from where its executable lies, so that it runs from any
/// working folder. A build puts the executables in build/<preset>/, the baked art in build/<preset>/baked/, and
/// the sources' assets/ lie two folders up; an installed game keeps both under share/zarn/ beside its bin/; a
/// build folder kept elsewhere finds the assets/ of the source tree it was configured from.
class AssetRoots {
public:
    /// The folder holding the running executable (read from /proc/self/exe).
    static std::filesystem::path executableFolder();

    /// The roots to search, in order: `extra` (each must be a folder), the assets, then the baked art when it
    /// exists. Throws ContentError, one line, when a folder is missing.
    static std::vector<std::filesystem::path> find(const std::vector<std::filesystem::path>& extra);
};

}  // namespace zarn
