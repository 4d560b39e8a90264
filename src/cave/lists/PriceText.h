#pragma once

#include <string>

namespace zarn {

/// A whole price with its thousands grouped: 12000 is "12,000".
std::string priceText(int price);

}  // namespace zarn
