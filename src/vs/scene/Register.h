#pragma once

namespace zarn {

/// Registers the components of the battles' scene folder by name, so that content can use them.
void registerVsSceneComponents();

}  // namespace zarn
