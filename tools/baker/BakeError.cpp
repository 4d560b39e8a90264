/*
 * Composes the whole message before the std::runtime_error base is constructed, putting the file
 * first and the line after it only when it is above 0.
 */
#include "BakeError.h"

#include <fmt/format.h>

namespace zarn::baker {

namespace {

std::string located(const std::filesystem::path& file, int line, const std::string& message) {
    if (line > 0) return fmt::format("{}:{}: {}", file.string(), line, message);
    return fmt::format("{}: {}", file.string(), message);
}

}  // namespace

BakeError::BakeError(const std::filesystem::path& file, int line, const std::string& message)
    : std::runtime_error(located(file, line, message)) {}

}  // namespace zarn::baker
