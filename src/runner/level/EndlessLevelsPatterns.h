#pragma once

#include <vector>

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The ordinary patterns of one endless level, on the root of its asset. The run controller copies the list into the
/// level spawner when the endless run reaches that level.
class EndlessLevelsPatterns final : public Component {
public:
    std::vector<TemplateRef> patternsArray;

    static void describe(Schema<EndlessLevelsPatterns>& s) {
        s.field("patternsArray", &EndlessLevelsPatterns::patternsArray);
    }
};

}  // namespace zarn
