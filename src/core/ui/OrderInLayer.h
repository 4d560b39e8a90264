#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Gives the renderer on its object a sorting order, before the first frame and again whenever `orderInLayer`
/// changes. While that renderer is missing or switched off the change waits, and is applied in the first frame
/// it is on.
class OrderInLayer final : public Component {
public:
    int orderInLayer = 0;     ///< The wanted order within the renderer's sorting layer.
    int oldOrderInLayer = 0;  ///< The order last applied.

    static void describe(Schema<OrderInLayer>& s) { s.field("orderInLayer", &OrderInLayer::orderInLayer); }

private:
    void onStart() override { apply(); }
    void onFrame() override;
    void apply();

    bool applied_ = false;
};

}  // namespace zarn
