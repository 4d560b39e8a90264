#pragma once

#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Makes every drawable on its object and below it one picture as far as sorting goes: among everything outside,
/// they sort together at the group's layer and order (ties by the group object's tree order), so a rig whose
/// pieces count their own orders from 0 stands in front of, or behind, another rig as a whole. Inside, they sort
/// by their own layer, order and tree order as always. A group below a group is one picture within it.
/// A disabled group groups nothing.
class SortingGroup final : public Component {
public:
    SortingLayer sortingLayer;
    int order = 0;  ///< Within the layer; higher is drawn later, in front.

    static void describe(Schema<SortingGroup>& s) {
        s.field("sortingLayer", &SortingGroup::sortingLayer).field("order", &SortingGroup::order);
    }
};

}  // namespace zarn
