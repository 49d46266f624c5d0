/*
 * Writes a layer name or an order into renderers when the component starts; a field or canvas
 * order that changes later is not followed.
 */
#include "ui/components/renderer_sorting.h"

#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/reflect/type.h"
#include "engine/render/renderer.h"

namespace kavrix {

void WndSortingLayer::Start() {
    for (const auto renderer : GetComponentsInChildren<Renderer>()) renderer->SetSortingLayerName(sortingLayer);
}

void WndSortingLayer::Describe(Type<WndSortingLayer>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("layerSel", &WndSortingLayer::layerSel, Stored)
        .Field("sortingLayer", &WndSortingLayer::sortingLayer, Stored);
}

void GetLayer::Start() {
    const GameObject* parent = gameObject().parent();
    // Only the direct parent is searched, so a canvas further up leaves the orders alone.
    const auto cv = parent ? parent->GetComponent<Canvas>() : nullptr;
    if (!cv) return;
    for (const auto renderer : Ps_r) {
        // Order 5 on the canvas gives 6 here; 1.0 makes the sum floating-point.
        if (renderer) renderer->SetSortingOrder(TruncateToInt(cv->sortingOrder() + 1.0));
    }
}

void GetLayer::Describe(Type<GetLayer>& type) {
    type.Extends<Behaviour>().NativeOnly().Field("Ps_r", &GetLayer::Ps_r, Stored);
}

}  // namespace kavrix
