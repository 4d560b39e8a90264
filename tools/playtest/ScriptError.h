#pragma once

#include <stdexcept>
#include <string>

namespace zarn::playtest {

/// The script itself is wrong: an unknown command, a missing or malformed argument, a command used where it
/// cannot be. The driver names the line and exits with 2. `line` is 0 until the line is known.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what, int line = 0) : std::runtime_error(what), line(line) {}
    int line;
};

/// The game did not do what the script expects: an `expect`, `until` or `tap` that failed, or an error in the
/// game's log. The driver names the line and exits with 1.
class ScriptFailure : public std::runtime_error {
public:
    explicit ScriptFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace zarn::playtest
