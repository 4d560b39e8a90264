#pragma once

#include "platform/system/LinkOpener.h"

#include <string>
#include <vector>

namespace zarn {

/// A link opener for tests and playtests: it applies the same checks as the real one, and instead of starting a
/// browser it remembers every link it accepted, in order.
class RecordingLinkOpener final : public LinkOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    bool launch(const std::string& link) override {
        opened_.push_back(link);
        return true;
    }

    std::vector<std::string> opened_;
};

}  // namespace zarn
