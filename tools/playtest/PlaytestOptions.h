#pragma once

#include <filesystem>
#include <string>

#include "app/GameOptions.h"

namespace zarn::playtest {

/// The driver's command line (see --help).
struct PlaytestOptions {
    GameOptions game;
    /// In a real window, at real speed, drawing every frame.
    bool watch = false;
    /// Whether the data folder is a temporary one the driver made and removes at the end.
    bool temporaryData = false;
    /// The script file, or "-" for standard input.
    std::string script;
};

}  // namespace zarn::playtest
