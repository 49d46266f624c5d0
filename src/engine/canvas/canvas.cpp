/*
 * Sizes and places canvases and keeps their draw order up to date. The canvas that matters is
 * found by walking up the game objects: the nearest one, the root, or the nearest that sorts on
 * its own. That last one's batch holds the graphics of the canvases sorted with it, so changes to
 * the tree must invalidate the right batch, often one that belongs to a canvas above. The root's
 * render mode and camera decide how FitToScreen places the canvas.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_batch.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace kavrix {

namespace {

// Kept per run, so the callers of GetDefaultCanvasMaterial share one material, made at the first
// request.
struct DefaultMaterial {
    DefaultMaterial() { material->SetName("Default UI Material"); }

    std::shared_ptr<Material> material = Material::Create(Shader::kUi);
};

constexpr float kLeastScale = 0.001f;
constexpr float kLargestScale = 10000;

// NaN has to be caught before the clamp, which compares. The lower limit keeps divisions by the
// scale finite: a factor of 0 becomes 0.001.
float UsableScale(float scale) { return std::isnan(scale) ? 1 : Mathf::Clamp(scale, kLeastScale, kLargestScale); }

// Touches the transform only for a real change, because every change makes the batches below it anew.
void SetWorldPose(Transform& transform, Vector3 position, Quaternion rotation, std::optional<float> worldScale) {
    // Without a world scale the transform keeps its local scale as it is.
    Vector3 scale = worldScale ? Vector3::one() * *worldScale : transform.localScale();
    if (const Handle<Transform> parent = transform.parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = Quaternion::Inverse(parent->rotation()) * rotation;
        const Vector3 outer = parent->lossyScale();
        // Under a parent scaled by 2, a world scale of 1 needs a local scale of 0.5.
        if (worldScale) scale = {scale.x / outer.x, scale.y / outer.y, scale.z / outer.z};
    }
    // A parent with a scale of 0 on some axis can lead to infinite or NaN values here; the old
    // pose then stays.
    if (!IsFinite(position) || !IsFinite(scale)) return;
    // A quaternion and its negative are the same rotation, so the dot product is compared without
    // its sign.
    if (position == transform.localPosition() && scale == transform.localScale() &&
        std::abs(Quaternion::Dot(rotation, transform.localRotation())) >= 1 - 1e-7f) {
        return;
    }
    transform.SetLocalPose(position, rotation, scale);
}

}  // namespace

Canvas::Canvas() : _batch(std::make_unique<CanvasBatch>(*this)) {}

Canvas::~Canvas() = default;

// Begins with the object itself, so a canvas on the same object wins over those above.
Canvas* Canvas::Enclosing(const GameObject& object) {
    for (const GameObject* each = &object; each; each = each->parent()) {
        if (Canvas* canvas = each->FindComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

// Climbs until a canvas overrides sorting or has no canvas above it. If C lies in B and B in the
// root, C answers B when B overrides and the root when neither does. Null means that no canvas was
// found.
Canvas* Canvas::EnclosingSorted(const GameObject& object) {
    Canvas* canvas = Enclosing(object);
    while (canvas && !canvas->_overrideSorting) {
        Canvas* parent = canvas->parentCanvas();
        if (!parent) break;
        canvas = parent;
    }
    return canvas;
}

void Canvas::ForceUpdateCanvases() { PerRun<CanvasSystem>().UpdateCanvases(); }

const std::shared_ptr<Material>& Canvas::GetDefaultCanvasMaterial() { return PerRun<DefaultMaterial>().material; }

// The search starts at the parent object, since from its own object the canvas could find itself.
Canvas* Canvas::parentCanvas() const { return gameObject().parent() ? Enclosing(*gameObject().parent()) : nullptr; }

Canvas& Canvas::rootCanvas() const {
    const Canvas* parent = parentCanvas();
    return parent ? parent->rootCanvas() : const_cast<Canvas&>(*this);
}

// One inactive canvas on the way up hides everything nested in it.
bool Canvas::IsShown() const {
    const Canvas* parent = parentCanvas();
    return IsActive() && (!parent || parent->IsShown());
}

void Canvas::SetScaleFactor(float factor) {
    // While inactive only the value is stored; OnEnable announces the canvas later.
    if (Change(_scaleFactor, UsableScale(factor)) && IsActive()) AnnounceChange();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (Change(_referencePixelsPerUnit, UsableScale(pixels)) && IsActive()) AnnounceChange();
}

void Canvas::SetOverrideSorting(bool sorts) {
    if (!Change(_overrideSorting, sorts) || !IsActive()) return;
    // Sorting on its own cuts the tree off from the masks above, which its graphics must then hear of. Without such a
    // mask only the batches that draw the tree change: the one above and this canvas's own.
    if (Mask::GetStencilDepth(gameObject(), this) > 0) return AnnounceChange();
    if (gameObject().parent()) InvalidateDrawOrder(*gameObject().parent());
    _batch->InvalidateOrder();
}

// Mode and camera are read from the root, whatever a nested canvas has stored. Only world space
// falls back on the main camera: a camera-space root without a camera gets null here, and
// FitToScreen then places it as it does an overlay.
Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    if (root._renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root._worldCamera.get();
    return !camera && root._renderMode == RenderMode::WorldSpace ? Camera::main() : camera;
}

Rect Canvas::pixelRect() const {
    const Camera* camera = eventCamera();
    return camera ? camera->pixelRect() : Rect{0, 0, Screen::size().x, Screen::size().y};
}

// A nested canvas answers the order of the canvas it is sorted with, which can differ from the
// number stored in itself.
int Canvas::sortingOrder() const {
    const Canvas* sorted = EnclosingSorted(gameObject());
    return (sorted ? sorted : this)->_sortingOrder;
}

int Canvas::renderOrder() const {
    const Canvas* sorted = EnclosingSorted(gameObject());
    return (sorted ? sorted : this)->_renderOrder;
}

std::vector<Graphic*> Canvas::graphics() {
    const Canvas* sorted = EnclosingSorted(gameObject());
    // The graphics are held by the sorting canvas's batch, so that batch is asked for this
    // canvas's share.
    return sorted && IsShown() ? sorted->_batch->GraphicsOf(*this) : std::vector<Graphic*>();
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    if (const auto* scaler = gameObject().FindComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        // Must come before the size is worked out, which divides by the scale factor: 1920 x 1080
        // pixels at factor 2 make a canvas of 960 x 540 units.
        SetScaleFactor(scaler->ScaleFor(*this));
        SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit());
    }
    const Vector2 pixels = pixelRect().size();
    // A world-space canvas takes the scaler's values but keeps its size and pose. The negated test
    // also stops NaN sizes.
    if (_renderMode == RenderMode::WorldSpace || !(pixels.x > 0 && pixels.y > 0)) return;

    RectTransform& rect = rectTransform();
    const Vector2 size = pixels / _scaleFactor;
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    if (Camera* camera = eventCamera()) return FaceCamera(*camera, size);
    // One canvas unit covers _scaleFactor pixels. With a centred pivot on 1920 x 1080 pixels the
    // position is (960, 540), so the rectangle spans the screen from its corner at 0.
    SetWorldPose(rect, ToVector3(Vector2::Scale(pixels, rect.pivot())), Quaternion::identity(), _scaleFactor);
}

void Canvas::FaceCamera(Camera& camera, Vector2 size) {
    // Half the height that the camera sees at the plane's distance: a 60 degree view at distance
    // 100 gives about 57.7. An orthographic camera sees the same height at every distance.
    const float halfHeight = camera.orthographic()
                                 ? camera.orthographicSize()
                                 : _planeDistance * std::tan(camera.fieldOfView() * Mathf::Deg2Rad / 2);
    const float scale = 2 * halfHeight / size.y;
    RectTransform& rect = rectTransform();
    // The rectangle's centre is measured from the pivot, so moving the pivot by its negative puts
    // the centre on the camera's axis.
    const Vector3 eyeToPivot = ToVector3(-rect.rect().center() * scale, _planeDistance);

    Transform& eye = camera.transform();
    if (!eye.IsChildOf(rect))
        return SetWorldPose(rect, eye.position() + eye.rotation() * eyeToPivot, eye.rotation(), scale);

    // A camera that hangs below the canvas would be carried along for ever, so it is the camera that is placed.
    const Vector3 local = Vector3::one() * (scale / (rect.parent() ? rect.parent()->lossyScale().y : 1));
    // The scale is set before the camera is placed, because the camera hangs below this transform
    // and its local pose is worked out from the final scale.
    if (IsFinite(local) && local != rect.localScale()) rect.SetLocalScale(local);
    // When camera and canvas share one transform, there is nothing to place against and only the
    // scale is applied.
    if (&eye != &rect) SetWorldPose(eye, rect.position() - rect.rotation() * eyeToPivot, rect.rotation(), std::nullopt);
}

void Canvas::InvalidateDrawOrder(const GameObject& object) {
    if (const Canvas* sorted = EnclosingSorted(object)) sorted->_batch->InvalidateOrder();
}

void Canvas::AnnounceChange(bool belowIsAsleep) {
    // Starts at the parent, since a canvas that sorts on its own would end the search at itself
    // and leave the batch above unaware.
    if (gameObject().parent()) InvalidateDrawOrder(*gameObject().parent());
    NotifyOwnTree(&UIBehaviour::OnCanvasHierarchyChanged, belowIsAsleep);
}

void Canvas::OnCanvasHierarchyChanged() { _batch->InvalidateOrder(); }

void Canvas::OnCanvasGroupChanged() { _batch->InvalidateOrder(); }

void Canvas::OnEnable() {
    PerRun<CanvasSystem>().Add(*this);
    // Without a scaler this may be a part that is about to be put into another canvas, and must keep its size.
    if (gameObject().FindComponent<CanvasScaler>()) FitToScreen();
    // Woken first of its tree, as a window opens, it has none of the tree's behaviours to tell: each finds the canvas
    // as it wakes in its own turn.
    AnnounceChange(WakesFirstOfItsTree());
}

void Canvas::OnDisable() {
    // Uses the finding form because the canvas may be disabled while the run ends; PerRun would
    // make a new system then.
    if (auto* system = FindPerRun<CanvasSystem>()) system->Remove(*this);
    AnnounceChange();
}

void Canvas::OnDestroy() { AnnounceChange(); }

// Together with the next method this covers both ends of a move: the batch that loses the tree is
// reached while the old parent is still in place, the one that gains it afterwards.
void Canvas::OnBeforeTransformParentChanged() { InvalidateDrawOrder(gameObject()); }

void Canvas::OnTransformParentChanged() {
    // The canvas's own batch is invalidated directly, because the search below may end at another
    // canvas.
    _batch->InvalidateOrder();
    InvalidateDrawOrder(gameObject());
}

void Canvas::Describe(Type<Canvas>& type) {
    // Several names are registered twice, as a stored field on the raw member and as a property
    // through the accessors. For sortingOrder the two can differ: the field is this canvas's own
    // number, the property reads that of the canvas it is sorted with.
    type.Extends<UIBehaviour>()
        .Field("renderMode", &Canvas::_renderMode, Stored)
        .Field("worldCamera", &Canvas::_worldCamera, Stored)
        .Field("planeDistance", &Canvas::_planeDistance, Stored)
        .Field("sortingOrder", &Canvas::_sortingOrder, Stored)
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting, Script | Stored)
        .Property("aboveGui", &Canvas::aboveGui, &Canvas::SetAboveGui)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
        .Property("rootCanvas", &Canvas::rootCanvas)
        .Property("isRootCanvas", &Canvas::isRootCanvas)
        .Property("pixelRect", &Canvas::pixelRect)
        .Property("renderOrder", &Canvas::renderOrder)
        .Static("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases)
        .Static("GetDefaultCanvasMaterial", &Canvas::GetDefaultCanvasMaterial);
}

}  // namespace kavrix
