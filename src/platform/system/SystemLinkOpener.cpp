/*
 * Starts one child process per link and keeps its process id until the child has been collected,
 * so that finished children do not pile up as zombies.
 */
#include "platform/system/SystemLinkOpener.h"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace zarn {

SystemLinkOpener::~SystemLinkOpener() { reapFinished(); }

void SystemLinkOpener::reapFinished() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t child) {
                                       int status = 0;
                                       // With WNOHANG, 0 means still running, so the id is kept.
                                       // The child's id (finished) or -1 (nothing to wait for)
                                       // drops it.
                                       return waitpid(child, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

bool SystemLinkOpener::launch(const std::string& link) {
    reapFinished();
    std::string program = program_;
    // argv takes pointers to mutable characters, hence the local copies.
    std::string argument = link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        // posix_spawnp returns its error number instead of setting errno.
        spdlog::error("Link '{}' not opened: could not start {}: {}", link, program_, std::strerror(failed));
        return false;
    }
    children_.push_back(child);
    spdlog::info("Opening link '{}'", link);
    return true;
}

}  // namespace zarn
