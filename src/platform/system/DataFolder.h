#pragma once

#include <filesystem>
#include <string_view>

namespace zarn {

/// The folder where the game keeps the player's files (saves, analytics). Made on demand, not when named.
class DataFolder {
public:
    /// The user's standard data folder for an application: $XDG_DATA_HOME/`appName` when XDG_DATA_HOME holds an
    /// absolute path, else ~/.local/share/`appName` (the home folder from $HOME, else from the user database).
    /// Empty when neither is known.
    static std::filesystem::path standardPath(std::string_view appName);

    /// A data folder at `path`, for example one chosen on the command line in place of the standard one.
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    /// Makes the folder (and its parents) if it is missing. False, with an error in the log, when that fails or
    /// the path is not a folder.
    bool ensureExists() const;

private:
    std::filesystem::path path_;
};

}  // namespace zarn
