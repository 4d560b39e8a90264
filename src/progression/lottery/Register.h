#pragma once

namespace zarn {

/// The slot machine's components.
void registerProgressionLotteryComponents();

}  // namespace zarn
