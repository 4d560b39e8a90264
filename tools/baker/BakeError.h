#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zarn::baker {

/// A sheet that cannot be baked. The message starts with the file and, when known, the line ("Kit.svg:12: ..."),
/// so that editors and the build log can jump to it.
class BakeError : public std::runtime_error {
public:
    /// `line` is 1-based; 0 leaves it out.
    BakeError(const std::filesystem::path& file, int line, const std::string& message);
    explicit BakeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zarn::baker
