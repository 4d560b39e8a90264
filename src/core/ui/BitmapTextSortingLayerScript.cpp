/*
 * Copies one sorting layer and order onto text renderers on every enabling, so a text added below
 * the object later keeps its own until the next one.
 */
#include "core/ui/BitmapTextSortingLayerScript.h"

#include <vector>

#include "platform/render/TextRenderer.h"

namespace zarn {

void BitmapTextSortingLayerScript::describe(Schema<BitmapTextSortingLayerScript>& s) {
    s.field("LayerName", &BitmapTextSortingLayerScript::LayerName)
        .field("order", &BitmapTextSortingLayerScript::order)
        .field("recursively", &BitmapTextSortingLayerScript::recursively);
}

void BitmapTextSortingLayerScript::onEnable() {
    std::vector<TextRenderer*> texts;
    if (recursively) {
        // `true` takes in inactive texts, which would otherwise show up later with their old
        // sorting.
        object().getAllInChildren(texts, true);
    } else if (auto* own = object().get<TextRenderer>()) {
        texts.push_back(own);
    }
    for (TextRenderer* text : texts) {
        text->sortingLayer = LayerName;
        text->order = order;
    }
}

}  // namespace zarn
