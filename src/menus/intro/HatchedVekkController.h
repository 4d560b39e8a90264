#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// The hatchling as it climbs out of the egg: its children are his parts, each with a sprite renderer or an
/// animator (or both) that stay off until the egg has opened.
class HatchedVekkController final : public Component {
public:
    static void describe(Schema<HatchedVekkController>& s);

    /// Animation event: every child's renderer and animator are switched on.
    void unhide();
};

}  // namespace zarn
