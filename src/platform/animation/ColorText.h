#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace zarn {

/// Reads and writes a colour field through its text, so that a clip can move one channel of a component's
/// colour without knowing the component's type. Understands "r g b [a]" (0 to 1, commas allowed) and
/// "#rrggbb[aa]", and writes back in the form the field printed.
class ColorText {
public:
    /// The colour a text spells, or none.
    static std::optional<glm::vec4> read(std::string_view text);
    /// `color` in the same form as `like` (hex when it starts with "#", else four numbers).
    static std::string write(const glm::vec4& color, std::string_view like);
};

}  // namespace zarn
