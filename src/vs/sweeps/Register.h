#pragma once

namespace zarn {

/// Registers the components of the battles' sweeps folder by name, so that content can use them.
void registerVsSweepsComponents();

}  // namespace zarn
