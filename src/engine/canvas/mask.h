// Clips the graphics below its object to the shape of the object's own graphic, and touches to its rectangle. Masks
// nest up to eight deep, and do not reach into a canvas that is sorted by itself.
#pragma once

#include "engine/canvas/graphic.h"

namespace kavrix {

class Mask : public UIBehaviour, public ICanvasRaycastFilter, public IMaterialModifier {
public:
    static constexpr int kDeepestNesting = 8;

    // How many working masks lie above the object, up to the nearest canvas that sorts on its own, unless that is
    // `regardless`.
    static int GetStencilDepth(const GameObject& object, const Canvas* regardless = nullptr);

    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show);
    Graphic* graphic() const { return gameObject().FindComponent<Graphic>(); }
    // Whether both the mask and its graphic are active.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;

    static void Describe(Type<Mask>& type);

protected:
    // Woken first of its tree, it has none of the tree's behaviours to tell.
    void OnEnable() override { AnnounceChange(WakesFirstOfItsTree()); }
    void OnDisable() override { AnnounceChange(); }

private:
    void AnnounceChange(bool belowIsAsleep = false);

    bool _showMaskGraphic = true;
};

}  // namespace kavrix
