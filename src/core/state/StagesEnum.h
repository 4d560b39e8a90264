#pragma once

namespace zarn {

/// A stage (chapter) of the main menu's level grid; `none` when no stage's grid is open.
enum class stagesEnum { none = 0, first = 1, second = 2, third = 3, fourth = 4, fifth = 5, sixth = 6, seventh = 7 };

}  // namespace zarn
