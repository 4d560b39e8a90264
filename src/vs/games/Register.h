#pragma once

namespace zarn {

/// Registers the components of the battles' games folder by name, so that content can use them.
void registerVsGamesComponents();

}  // namespace zarn
