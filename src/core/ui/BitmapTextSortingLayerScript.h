#pragma once

#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Puts texts on a sorting layer and order each time it is enabled: the text on its object, or with
/// `recursively` every text on the object and below it (inactive ones too).
class BitmapTextSortingLayerScript final : public Component {
public:
    SortingLayer LayerName;
    int order = 0;
    bool recursively = false;

    static void describe(Schema<BitmapTextSortingLayerScript>& s);

private:
    void onEnable() override;
};

}  // namespace zarn
