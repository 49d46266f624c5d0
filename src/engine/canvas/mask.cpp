/*
 * Turns the graphic on a mask's object into a stencil writer: one material sets the mask's bit,
 * and a second, handed to the renderer, clears it. Which bit that is follows from the number of
 * working masks above. Enabling or disabling a mask marks its graphic's material dirty and
 * notifies its tree, because stencil depths there depend on it.
 */
#include "engine/canvas/mask.h"

#include "engine/base/engine_log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/stencil_material.h"
#include "engine/reflect/type.h"

namespace kavrix {

int Mask::GetStencilDepth(const GameObject& object, const Canvas* regardless) {
    int depth = 0;
    for (const GameObject* each = &object; each->parent(); each = each->parent()) {
        const auto* canvas = each->FindComponent<Canvas>();
        // The canvas is tested before the parent's mask is counted, so an object that itself
        // carries such a canvas has depth 0.
        if (canvas && canvas != regardless && canvas->overrideSorting()) break;
        if (const auto* mask = each->parent()->FindComponent<Mask>(); mask && mask->MaskEnabled()) ++depth;
    }
    return depth;
}

void Mask::SetShowMaskGraphic(bool show) {
    if (Change(_showMaskGraphic, show) && MaskEnabled()) graphic()->SetMaterialDirty();
}

bool Mask::MaskEnabled() const { return IsActive() && graphic() && graphic()->IsActive(); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

// Each level of nesting has one bit of the stencil. A mask sets its own where all outer ones are set, and clears it
// again after its children.
std::shared_ptr<Material> Mask::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    if (!MaskEnabled()) return baseMaterial;
    CanvasRenderer& renderer = graphic()->canvasRenderer();
    const int depth = GetStencilDepth(gameObject());
    // Depths 0 to 7 map to the bits 1 to 128. The old pop material goes too, or it would clear a
    // bit that is no longer set.
    if (depth >= kDeepestNesting) {
        EngineLog::Warning("Mask " + name() + " is nested too deeply to take effect");
        renderer.SetPopMaterial(nullptr);
        return baseMaterial;
    }
    const int own = 1 << depth;
    // At depth 2, own is 4 and outer is 3. The returned material compares under mask 3 and writes
    // 7 through mask 4, setting bit 4; the pop material writes 3 through mask 4, clearing it.
    const int outer = own - 1;
    const ColorWriteMask shown = _showMaskGraphic ? ColorWriteMask::All : ColorWriteMask::None;
    renderer.SetPopMaterial(StencilMaterial(
        baseMaterial, {outer, StencilOp::Replace, CompareFunction::Equal, outer, own, ColorWriteMask::None}));
    return StencilMaterial(baseMaterial, {outer | own, StencilOp::Replace, CompareFunction::Equal, outer, own, shown});
}

void Mask::AnnounceChange(bool belowIsAsleep) {
    if (auto* renderer = gameObject().FindComponent<CanvasRenderer>()) renderer->SetPopMaterial(nullptr);
    if (Graphic* own = graphic()) own->SetMaterialDirty();
    NotifyOwnTree(&UIBehaviour::OnMaskingChanged, belowIsAsleep);
}

void Mask::Describe(Type<Mask>& type) {
    type.Extends<UIBehaviour>()
        .Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic, Script | Stored)
        .Property("graphic", &Mask::graphic)
        .Method("MaskEnabled", &Mask::MaskEnabled);
}

}  // namespace kavrix
