#pragma once

namespace zarn {

/// Registers the mission tracker's components.
void registerProgressionMissionsComponents();

}  // namespace zarn
