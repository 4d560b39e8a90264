#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/CoreServices.h"
#include "platform/input/InputMode.h"
#include "platform/system/LocalDateTime.h"

namespace zarn {

/// "rewarded", "all" or "none", as the command line writes it; nullopt for any other text.
std::optional<AdvertsMode> advertsModeByName(std::string_view name);

/// How a game is started: what `zarn` and `zarn-playtest` read from their command lines.
struct GameOptions {
    /// Where saves live; made when missing.
    std::filesystem::path dataFolder;
    /// How the game is played; none: touch when the input source has a touch screen, else keys.
    std::optional<InputMode> input;
    /// The window's size in pixels, and whether it fills the screen.
    glm::ivec2 windowSize{1280, 720};
    bool fullscreen = false;
    /// Seeds the game's stream of random numbers (the particles' stream is derived from it).
    std::uint32_t seed = 1;
    /// With a date, the game's clock is virtual: it starts there and moves only with the frames, so every run
    /// sees the same dates. Without one it is the machine's clock.
    std::optional<LocalDateTime> startDate;
    AdvertsMode adverts = AdvertsMode::Rewarded;
    /// Folders searched for content before the game's own assets (for benchmark and test scenes).
    std::vector<std::filesystem::path> contentRoots;
};

/// Reads "1280x720"; nullopt unless both parts are whole numbers from 1 to 16384.
std::optional<glm::ivec2> parseWindowSize(std::string_view text);
/// Reads "2025-03-01T18:30:00" as local time; nullopt for anything else (or a day the month lacks).
std::optional<LocalDateTime> parseStartDate(std::string_view text);

}  // namespace zarn
