#pragma once

#include <stdexcept>
#include <string>

namespace zarn {

/// Bad content: one or more located errors, each "file:line: message" on a line of its own.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace zarn
