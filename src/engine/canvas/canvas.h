// Draws the graphics below it, in hierarchy order. The topmost canvas of a tree is its root and decides where the tree
// is shown; a nested one is drawn as part of its parent, unless it overrides the sorting. A disabled canvas hides all
// that is below it.
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class CanvasBatch;
class Graphic;
class Material;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    // The nearest canvas at or above the object, and the nearest that is sorted by itself. Null when there is none.
    static Canvas* Enclosing(const GameObject& object);
    static Canvas* EnclosingSorted(const GameObject& object);
    // Settles layout and meshes now instead of before the next picture.
    static void ForceUpdateCanvases();
    static const std::shared_ptr<Material>& GetDefaultCanvasMaterial();

    Canvas& rootCanvas() const;
    bool isRootCanvas() const { return &rootCanvas() == this; }

    // These are read from the root; what is set on a nested canvas counts once it is a root.
    RenderMode renderMode() const { return rootCanvas()._renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Handle<Camera> worldCamera() const { return rootCanvas()._worldCamera; }
    void SetWorldCamera(Handle<Camera> camera) { _worldCamera = camera; }
    float planeDistance() const { return rootCanvas()._planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // Pixels to a unit of the canvas.
    float scaleFactor() const { return rootCanvas()._scaleFactor; }
    void SetScaleFactor(float factor);
    // A sprite with this many pixels per unit shows one of its pixels in a unit of the canvas.
    float referencePixelsPerUnit() const { return rootCanvas()._referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);

    // An overlay root that is drawn after the immediate-mode GUI, over its panels, as a notice must be.
    bool aboveGui() const { return rootCanvas()._aboveGui; }
    void SetAboveGui(bool above) { _aboveGui = above; }

    // The camera through which screen points meet this canvas. Null for an overlay, which a canvas in camera mode
    // without a camera is too; a world canvas without one uses the main camera.
    Camera* eventCamera() const;
    // The part of the screen that the root covers.
    Rect pixelRect() const;

    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool sorts);
    // That of the canvas which this one is drawn with. Higher orders lie on top, of particles and renderers too.
    int sortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Its place among all canvases in the last picture; it tells apart equal sorting orders.
    int renderOrder() const;

    // The active graphics whose nearest canvas this is, back to front; none while it is hidden.
    std::vector<Graphic*> graphics();

    // Makes a root in screen space cover its part of the screen. It happens every frame anyway.
    void FitToScreen();
    // The renderers at or below the object came, went or changed places.
    static void InvalidateDrawOrder(const GameObject& object);

    void OnCanvasHierarchyChanged() override;
    void OnCanvasGroupChanged() override;
    static void Describe(Type<Canvas>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;

private:
    friend class CanvasRenderer;
    friend class CanvasSystem;

    Canvas* parentCanvas() const;
    bool IsShown() const;
    // To the behaviours of this object and, unless they are known to be asleep, of those below.
    void AnnounceChange(bool belowIsAsleep = false);
    void FaceCamera(Camera& camera, Vector2 size);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    bool _overrideSorting = false;
    bool _aboveGui = false;
    int _sortingOrder = 0;
    int _renderOrder = 0;
    std::unique_ptr<CanvasBatch> _batch;
};

}  // namespace kavrix
