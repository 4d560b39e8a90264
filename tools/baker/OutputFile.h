#pragma once

#include <filesystem>
#include <string_view>

namespace zarn::baker {

/// Writes `bytes` to `path`, making its folders. The file is written beside its place and then renamed over it, so
/// that an interrupted bake never leaves a truncated file that looks newer than its sheet. Throws BakeError.
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zarn::baker
