/*
 * Gathers the particle systems to change, then writes the same layer and order to each. Nothing is
 * remembered between calls, so a later change of the fields takes effect only when
 * UpdateSortingLayer() runs again.
 */
#include "core/ui/ParticleSystemSortingLayerScript.h"

#include <vector>

#include "platform/render/ParticleSystem.h"

namespace zarn {

void ParticleSystemSortingLayerScript::describe(Schema<ParticleSystemSortingLayerScript>& s) {
    s.field("LayerName", &ParticleSystemSortingLayerScript::LayerName)
        .field("SortingOrder", &ParticleSystemSortingLayerScript::SortingOrder)
        .field("recursively", &ParticleSystemSortingLayerScript::recursively)
        .method("UpdateSortingLayer", &ParticleSystemSortingLayerScript::UpdateSortingLayer);
}

void ParticleSystemSortingLayerScript::UpdateSortingLayer() {
    std::vector<ParticleSystem*> systems;
    if (recursively) {
        object().getAllInChildren(systems, true);
    } else if (auto* own = object().get<ParticleSystem>()) {
        systems.push_back(own);
    }
    // The list is empty when no particle system was found, and then nothing is written.
    for (ParticleSystem* system : systems) {
        system->sortingLayer = LayerName;
        system->order = SortingOrder;
    }
}

}  // namespace zarn
