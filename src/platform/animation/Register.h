#pragma once

namespace zarn {

/// Registers Animator and Animation, so that content can name them.
void registerAnimationComponents();

}  // namespace zarn
