#pragma once

#include "platform/system/LinkOpener.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace zarn {

/// Opens links with the desktop's opener (`xdg-open` by default), started directly with the link as its one
/// argument: no shell ever reads the link. Children that have finished are reaped on the next `open` and when the
/// opener is destroyed; the opener never waits for a browser.
class SystemLinkOpener final : public LinkOpener {
public:
    /// `program` is looked up on PATH.
    explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemLinkOpener() override;
    SystemLinkOpener(const SystemLinkOpener&) = delete;
    SystemLinkOpener& operator=(const SystemLinkOpener&) = delete;

private:
    bool launch(const std::string& link) override;
    void reapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace zarn
