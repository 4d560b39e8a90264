#pragma once

namespace zarn {

/// Sends the game's log (spdlog's default logger) to standard error, one short line an entry, so that standard
/// output stays for what a program prints on purpose.
void logToStandardError();

}  // namespace zarn
