#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarn {

/// The battle's blood splashes, "BloodController": a few splash objects between the fighters, each with an
/// animator whose state "show" splashes once.
class BloodController final : public Component {
public:
    static void describe(Schema<BloodController>& s);

    std::vector<Ref<Object>> bloodArray;  ///< the splashes; one may be named "blood_2" (a claw's)

    /// A splash picked at random, turned by a random whole number of degrees, with its sound.
    void showRandomBlood();
};

}  // namespace zarn
