#pragma once

namespace zarn {

/// Registers the components of the currency bar and the daily reward by name.
void registerProgressionCurrencyComponents();

}  // namespace zarn
