#include "platform/system/VirtualClock.h"

#include <cmath>

namespace zarn {

LocalDateTime VirtualClock::now() const {
    // Rounded from the total rather than summed per step, so many small steps do not drift.
    const auto millis = static_cast<long long>(std::llround(elapsed_ * 1000.0));
    return start_ + LocalDateTime::Duration(millis);
}

void VirtualClock::advance(double seconds) {
    if (seconds > 0) elapsed_ += seconds;
}

}  // namespace zarn
