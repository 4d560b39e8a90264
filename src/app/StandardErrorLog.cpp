/*
 * Replaces spdlog's default logger with a coloured one that writes to standard error.
 */
#include "app/StandardErrorLog.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace zarn {

void logToStandardError() {
    // spdlog registers the name and throws if it is already taken, so call this once.
    auto logger = spdlog::stderr_color_st("zarn");
    logger->set_pattern("%^%l%$: %v");
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace zarn
