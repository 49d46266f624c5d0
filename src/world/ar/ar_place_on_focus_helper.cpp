/*
 * Tests the middle of the screen against the AR session's surfaces in each frame, then shows
 * either the found square, laid on the hit, or the finding square, held ahead of the camera. A
 * placement request is a flag in the shared state: SetDoPlace raises it, and the frame that
 * follows takes it down, with or without a surface. The placing itself is left to the shared
 * PlaceObjects callback. Prepared objects are kept by name, with offsets that
 * DoUpdatePreviewObjects uses to move their previews.
 */
#include "world/ar/ar_place_on_focus_helper.h"

#include "engine/base/format.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace kavrix {
namespace {

Vector3 EntryOf(const ARPlaceOnFocusHelper::VectorsByName& vectors, const std::string& name, const char* what) {
    const auto found = vectors.find(name);
    if (found == vectors.end()) throw std::invalid_argument(Format("\"{0}\" has no {1}", name, what));
    return found->second;
}

}  // namespace

void ARPlaceOnFocusHelper::Awake() {
    SetSquareState(FocusState::Initializing);
    // The callback sits in state that outlasts the scene, so it holds a handle and does nothing
    // once this component is gone.
    shared().UpdatePreviewObjects = [self = Handle(this)](Transform& focusedPlace) {
        if (self) self->DoUpdatePreviewObjects(focusedPlace);
    };
    EngineLog::Info("ARPlaceOnFocusHelper on Awake");
}

void ARPlaceOnFocusHelper::Start() { EngineLog::Info("ARPlaceOnFocusHelper on start"); }

void ARPlaceOnFocusHelper::SetSquareState(FocusState state) {
    squareState = state;
    const bool found = state == FocusState::Found;
    // Without multi-placing, one placed object is enough to keep the finding square away. A
    // missing pool counts as empty.
    const bool roomForMore = !ARPool || ARPool->children().empty() || shared()._multiPlace;
    // Only the preview pool's own flag is asked, so a hidden parent does not make it count as
    // inactive.
    Show(foundSquare, found && ARPreviewPool && ARPreviewPool->activeSelf());
    Show(findingSquare, !found && roomForMore);
}

void ARPlaceOnFocusHelper::Update() {
    // Halved in whole pixels: a width of 1125 gives 562. The z value is the distance from the
    // camera at which the finding square is put.
    const Vector3 center{static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2),
                         findingSquareDist};
    if (ARCamera) {
        const Vector2 point = ARCamera->ScreenToViewportPoint(center).xy();
        // A detected plane goes before an estimated one, and the first hit ends the frame's
        // search.
        for (const ArSurface surface : {ArSurface::ExistingPlaneWithinExtent, ArSurface::EstimatedHorizontalPlane}) {
            if (HitTestWithResultType(point, surface)) return SetSquareState(FocusState::Found);
        }
    }
    // A request left standing here would be served in some later frame, wherever the camera then
    // points.
    shared().DoPlaceObject = false;
    SetSquareState(FocusState::Finding);
    // Comes after SetSquareState, because it may switch off the square which that call has just
    // shown.
    if (ARCamera && findingSquare) PlaceFindingSquare(center);
}

void ARPlaceOnFocusHelper::PlaceFindingSquare(Vector3 screenCenter) {
    const Transform& eye = ARCamera->transform();
    // The product is above zero only while the camera looks below the horizon. A level view gives
    // 0 and an upward one less, and both hide the square.
    if (Vector3::Dot(eye.forward(), Vector3::down()) <= 0) {
        findingSquare->SetActive(false);
        EngineLog::Info("[ARTrace] Close findingSquare");
        return;
    }
    Transform& square = findingSquare->transform();
    square.SetPosition(ARCamera->ScreenToWorldPoint(screenCenter));
    // Dropping the vertical part of the direction to the eye turns the square towards the camera
    // without tilting it.
    square.SetForward(Vector3::ProjectOnPlane(eye.position() - square.position(), Vector3::up()));
}

bool ARPlaceOnFocusHelper::HitTestWithResultType(Vector2 viewportPoint, ArSurface surface) {
    const std::vector<Matrix4x4> hits = ArSession::Current().HitTest(viewportPoint, surface);
    // A miss leaves the request standing, so that Update can still try the other kind of surface
    // with it.
    if (hits.empty()) return false;
    // Cleared first, so that a listener that fails is not called again in every frame.
    const bool requested = std::exchange(shared().DoPlaceObject, false);
    if (!foundSquare) return true;

    Transform& square = foundSquare->transform();
    square.SetPosition(hits.front().position());
    square.SetRotation(hits.front().rotation());
    if (requested) {
        // Read before the call, since the listener gets the transform itself and may move it or
        // destroy its object.
        const Vector3 at = square.position();
        // Calls a copy, so that a listener may replace the slot while it runs.
        if (const ARPlaceOnFocusDelegate place = shared().PlaceObjects) place(square);
        EngineLog::Info(
            Format("[ARTrace] HitTestWithResultType x:{0:0.######} y:{1:0.######} z:{2:0.######}", at.x, at.y, at.z));
    }
    return true;
}

void ARPlaceOnFocusHelper::DestroyPlacedObjects() {
    if (!ARPool) return;
    for (const auto& child : ARPool->children()) Destroy(*child);
}

void ARPlaceOnFocusHelper::SetDoPlace() {
    // The old objects go with the request and not with the placing, so a request that finds no
    // surface leaves the pool empty.
    if (!shared()._multiPlace) DestroyPlacedObjects();
    shared().DoPlaceObject = true;
}

void ARPlaceOnFocusHelper::SetActiveMultiPlace(bool multiPlace) {
    shared()._multiPlace = multiPlace;
    // Turning multi-placing on while the preview is hidden only shows the preview and keeps what
    // was placed. Turning it off, or on with the preview already showing, also destroys the placed
    // objects.
    if (!multiPlace || (ARPreviewPool && ARPreviewPool->activeSelf())) return Reset();
    Show(ARPreviewPool, true);
}

void ARPlaceOnFocusHelper::Reset() {
    Show(ARPreviewPool, true);
    DestroyPlacedObjects();
}

void ARPlaceOnFocusHelper::SetObjectsToPlace(const std::vector<Handle<GameObject>>& objs, const VectorsByName& objsPos,
                                             const VectorsByName& objsRot) {
    ClearPlaceBuffer();
    for (const auto& object : objs) {
        const std::string& name = object->name();
        // The position map doubles as the record of names seen in this call. It was cleared above,
        // so names from an earlier call do not clash.
        if (_ARObjectPosition.contains(name)) throw std::invalid_argument(Format("\"{0}\" is named twice", name));
        _ObjectsToPlace.push_back(object);
        _ARObjectPosition[name] = EntryOf(objsPos, name, "position");
        _ARObjectRotate[name] = EntryOf(objsRot, name, "rotation");
    }
}

void ARPlaceOnFocusHelper::ClearPlaceBuffer() {
    _ARObjectPosition.clear();
    _ARObjectRotate.clear();
    _ObjectsToPlace.clear();
}

void ARPlaceOnFocusHelper::ClearBeforeObjects() {
    DestroyPlacedObjects();
    ClearPlaceBuffer();
}

void ARPlaceOnFocusHelper::DoUpdatePreviewObjects(const Transform& focusedPlace) {
    if (!ARPreviewPool) return;
    for (const auto& preview : ARPreviewPool->children()) {
        const auto offset = _ARObjectPosition.find(preview->name());
        // Previews are matched by name, and one without an entry stays where it is. The offset is
        // added along the world's axes and does not turn with the place: (0, 0, 1) at a place of
        // (2, 0, 3) gives (2, 0, 4).
        if (offset != _ARObjectPosition.end())
            preview->transform().SetPosition(offset->second + focusedPlace.position());
    }
}

void ARPlaceOnFocusHelper::UpdateARPreviewPool() {
    if (ARPreviewPool) shared().preview.ApplyTo(ARPreviewPool->transform());
}

void ARPlaceOnFocusHelper::Describe(Type<ARPlaceOnFocusHelper>& type) {
    using Self = ARPlaceOnFocusHelper;
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("ARCamera", &Self::ARCamera, Stored)
        .Field("findingSquare", &Self::findingSquare, Stored)
        .Field("foundSquare", &Self::foundSquare, Stored)
        .Field("ARPool", &Self::ARPool, Stored)
        .Field("ARPreviewPool", &Self::ARPreviewPool, Stored)
        .Field("DebugObject", &Self::DebugObject, Stored)
        .Field("findingSquareDist", &Self::findingSquareDist, Stored)
        .Field("maxRayDistance", &Self::maxRayDistance, Stored)
        .Field("collisionLayerMask", &Self::collisionLayerMask, Stored)
        .Field("GlassMat", &Self::GlassMat, Stored);
}

}  // namespace kavrix
