#pragma once

#include <optional>
#include <string_view>

namespace zarn {

/// How the game is played, chosen once at start-up: by touch, or with mouse and keys.
enum class InputMode { Keys, Touch };

/// "keys" or "touch", as the command line writes it; nullopt for any other text.
inline std::optional<InputMode> inputModeByName(std::string_view name) {
    if (name == "keys") return InputMode::Keys;
    if (name == "touch") return InputMode::Touch;
    return std::nullopt;
}

}  // namespace zarn
