// The base of everything that a canvas shows. A graphic makes a mesh and chooses a material, and only when it has been
// marked dirty; the enabled mesh and material modifiers of its object then have their say, in component order.
#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class Canvas;
class CanvasRenderer;
class Material;
class Texture;
class VertexHelper;

class IMeshModifier {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    ~IMeshModifier() = default;
};

class IMaterialModifier {
public:
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;

protected:
    ~IMaterialModifier() = default;
};

// `PerRun<GraphicStats>()` counts the work of all graphics.
struct GraphicStats {
    std::size_t meshRebuilds = 0;
};

class Graphic : public UIBehaviour {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { SetVertexProperty(_color, color); }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The one that was set, or else the default.
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> material);
    virtual std::shared_ptr<Material> defaultMaterial() const;
    std::shared_ptr<Material> materialForRendering();
    virtual std::shared_ptr<Texture> mainTexture() const;

    // The nearest one; null outside any.
    Canvas* canvas() const;
    CanvasRenderer& canvasRenderer() const;
    // Higher lies on top, among the graphics of canvases that are sorted together; -1 when it is not shown.
    int depth() const;

    // These do nothing while the graphic is inactive: enabling it marks everything.
    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    void SetMaterialDirty();

    // Sizes the rectangle to the pixels of what it shows.
    virtual void SetNativeSize() {}
    // The rectangle that meshes are made for.
    Rect GetPixelAdjustedRect() const { return rectTransform().rect(); }

    // Whether the groups, masks and other filters at and above this object let a hit at that point through. The caller
    // has found the point to lie in the rectangle.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // These fade the canvas renderer's tint, not `color`. A new fade replaces the one under way; an inactive graphic
    // takes the target at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override { SetAllDirty(); }
    static void Describe(Type<Graphic>& type);

protected:
    // The mesh comes empty. By default the rectangle is filled with the colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeTransformParentChanged() override { SetLayoutDirty(); }
    void OnTransformParentChanged() override { SetAllDirty(); }
    void Rebuild(CanvasUpdate stage) override;

    const std::shared_ptr<Material>& ownMaterial() const { return _material; }
    // Gives the rectangle that size, with both anchors at the lower one.
    void Resize(Vector2 size);

    template <class T>
    void SetVertexProperty(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) SetVerticesDirty();
    }

private:
    void UpdateGeometry();
    void UpdateMaterial();
    void AnnounceIfMask(bool belowIsAsleep = false);
    Routine Fade(float duration, bool ignoreTimeScale);

    Color _color;
    bool _raycastTarget = true;
    bool _verticesDirty = false;
    bool _materialDirty = false;
    std::shared_ptr<Material> _material;
    mutable Handle<CanvasRenderer> _renderer;
    RoutineHandle _fade;
    std::optional<Color> _fadeTarget;
};

// A graphic that the masks above it clip.
class MaskableGraphic : public Graphic, public IMaterialModifier {
public:
    bool maskable() const { return _maskable; }
    void SetMaskable(bool maskable);

    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;

    void OnMaskingChanged() override { SetMaterialDirty(); }
    static void Describe(Type<MaskableGraphic>& type);

protected:
    // How many masks clip this graphic.
    int stencilDepth() const;

private:
    bool _maskable = true;
};

}  // namespace kavrix
