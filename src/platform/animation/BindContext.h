#pragma once

#include <string>
#include <vector>

#include "platform/scene/LoadContext.h"

namespace zarn {

/// Lets a player set a component's field from text while the game runs, as content would (a sprite by name,
/// a colour), through the field's own codec. Errors are kept for the caller to log.
class BindContext final : public LoadContext {
public:
    explicit BindContext(Object& owner) : owner_(owner) {}

    void error(std::string message) override { errors.push_back(std::move(message)); }
    Object& owner() override { return owner_; }
    Assets& assets() override;
    /// Paths are resolved at once, below the owner.
    void resolveLater(std::string path, std::function<void(Object&)> resolved) override;

    std::vector<std::string> errors;

private:
    Object& owner_;
};

}  // namespace zarn
