#pragma once

#include <optional>
#include <string>

#include "platform/input/KeyCode.h"

namespace zarn {

/// How a key is drawn on a key-cap hint: which cap, what it reads, and the few nudges some caps need. One row of
/// the table of caps; keyCapFor() looks a key up.
struct KeyCap {
    enum class Kind { Small, Medium, Space, Arrow };

    Kind kind = Kind::Small;
    /// What the cap reads; none keeps the template's own text. Arrow caps read nothing and carry an arrow.
    std::optional<std::string> label;
    /// The label's height in world units; none keeps the template's.
    std::optional<float> fontSize;
    float capShiftX = 0.0f;     ///< World units the cap moves right of the hint's place.
    float loaderShiftX = 0.0f;  ///< World units the hint's own object moves right (the wide space cap).
    float arrowDegrees = 0.0f;  ///< Arrow caps: the arrow's turn about z; 0 points right.
};

/// The cap of `key`. A key the table does not list (a shift key, an unbound control) gets a medium cap that reads
/// its own name, so that no key passes for another.
KeyCap keyCapFor(KeyCode key);

}  // namespace zarn
