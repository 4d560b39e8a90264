#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace zarn::baker {

/// Padding around each sprite in the atlas, in pixels, filled with the sprite's own edge.
constexpr int kAtlasPadding = 2;
/// The largest atlas, in pixels on a side.
constexpr int kMaxAtlasSide = 2048;

/// Bakes the sheet `svg`, named `sheetName` (its path below the art folder, without ".svg", e.g. "Ui/Kit"), into
/// `outDir`: `atlases/<sheetName>.png` and `.xml`, and `Rigs/<rig>.xml` for each data-rig group. A template that
/// an earlier bake of the same sheet wrote and this one does not is removed; `.baker/<sheetName>.rigs` remembers
/// which the sheet wrote. Throws BakeError, before writing
/// anything, when the sheet breaks a rule; warnings about results that may surprise go to `warnings`.
void bakeSheet(const std::filesystem::path& svg, const std::string& sheetName, const std::filesystem::path& outDir,
               std::ostream& warnings);

}  // namespace zarn::baker
