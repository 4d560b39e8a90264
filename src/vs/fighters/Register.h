#pragma once

namespace zarn {

/// Registers the components of the battles' fighters folder by name, so that content can use them.
void registerVsFightersComponents();

}  // namespace zarn
