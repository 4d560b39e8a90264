#pragma once

#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Puts the particle systems of an effect on a sorting layer and order, before its first frame: the one on its
/// object, or with `recursively` every one on the object and below it (inactive ones too).
class ParticleSystemSortingLayerScript final : public Component {
public:
    SortingLayer LayerName;
    int SortingOrder = 0;
    bool recursively = false;

    static void describe(Schema<ParticleSystemSortingLayerScript>& s);

    /// Applies the layer and order again, for code that added this component or changed its values.
    void UpdateSortingLayer();

private:
    void onStart() override { UpdateSortingLayer(); }
};

}  // namespace zarn
