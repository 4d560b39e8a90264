/*
 * Works out where the player's files go from the environment and the user database, and creates
 * that folder when asked. Working out a path creates nothing; an empty path, the sign that no
 * place was found, is what ensureExists refuses first.
 */
#include "platform/system/DataFolder.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace zarn {

namespace {

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fixed size instead. The strings in
    // `entry` point into this buffer, so the folder is copied into a path before the buffer goes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DataFolder::standardPath(std::string_view appName) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        const std::filesystem::path base(dataHome);
        // With XDG_DATA_HOME set to "data" this is skipped and the home folder decides.
        if (base.is_absolute()) return base / appName;
    }
    const std::filesystem::path home = homeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / appName;
}

bool DataFolder::ensureExists() const {
    if (path_.empty()) {
        spdlog::error("No data folder is known (neither XDG_DATA_HOME nor a home folder); nothing can be saved");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error || !std::filesystem::is_directory(path_)) {
        spdlog::error("The data folder {} could not be made: {}", path_.string(),
                      error ? error.message() : "something else is in its place");
        return false;
    }
    return true;
}

}  // namespace zarn
