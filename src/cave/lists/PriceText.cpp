/*
 * Groups a price's digits in threes from the right and puts any minus sign back in front.
 */
#include "cave/lists/PriceText.h"

#include <cstdlib>

namespace zarn {

std::string priceText(int price) {
    // Widened first, because the absolute value of the lowest int does not fit an int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(price)));
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return price < 0 ? "-" + text : text;
}

}  // namespace zarn
