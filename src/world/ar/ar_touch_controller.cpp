/*
 * Turns a new single touch into a pick. Each frame first sees to an event system, then leaves out
 * touches on the interface and casts a ray from the AR camera through the others. A hit on the AR
 * layer sets PickedObject and raises a flag in the shared state, and a touch that hits nothing
 * there takes both back. HitTestWithResultType stands apart from this path and changes no state.
 */
#include "world/ar/ar_touch_controller.h"

#include "engine/base/format.h"
#include "engine/canvas/events/event_system.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"

namespace kavrix {
namespace {

// The AR view hides the game's interface, so its scene keeps an event system in reserve.
void EnsureEventSystem() {
    if (EventSystem::current()) return;
    const auto parent = GameObject::Find("ARRoot/AR");
    // Looked up through its parent, because GameObject::Find would pass over an inactive object.
    const auto reserve = parent ? parent->transform().Find("EventSystem") : nullptr;
    if (reserve) reserve->gameObject().SetActive(true);
}

bool IsPointerOverUi() {
    return EventSystem::current() && !EventSystem::RaycastAll(Input::mousePosition().xy()).empty();
}

}  // namespace

void ARTouchController::Update() {
    EnsureEventSystem();
    if (!ARCamera || Input::touchCount() != 1) return;
    const Touch touch = Input::GetTouch(0);
    // Only the frame in which the finger lands counts, so dragging it onto an object picks
    // nothing.
    if (touch.phase == TouchPhase::Began && !IsPointerOverUi()) PickAt(touch.position);
}

void ARTouchController::PickAt(Vector2 screenPoint) {
    const auto hit = Physics::Raycast(ARCamera->ScreenPointToRay(ToVector3(screenPoint)));
    // A ray that hits nothing gives null, and is then treated like a hit on another layer.
    const GameObject* touched = hit ? &hit->collider->gameObject() : nullptr;
    if (touched && touched->layer() == LayerMask::NameToLayer("ARLayer")) {
        shared().IsARObjectPicked = true;
        EngineLog::Info(
            Format("[ARTouch] hit : {0} , position : {1}", touched->name(), touched->transform().position()));
        PickedObject = touched->parent();
    } else if (std::exchange(shared().IsARObjectPicked, false)) {
        // Reached only if the flag was up, so a PickedObject that came with the scene outlasts a
        // touch beside it.
        PickedObject = nullptr;
    }
}

bool ARTouchController::HitTestWithResultType(Vector2 viewportPoint, ArSurface surface) {
    if (ArSession::Current().HitTest(viewportPoint, surface).empty()) return false;
    if (const Transform* pool = FindPool()) {
        for (const auto& placed : pool->children()) {
            if (placed) EngineLog::Info(Format("{0} at {1}", placed->name(), placed->position()));
        }
    }
    return true;
}

void ARTouchController::Describe(Type<ARTouchController>& type) {
    using Self = ARTouchController;
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("ARCamera", &Self::ARCamera, Stored)
        .Field("PickedObject", &Self::PickedObject, Stored)
        .Field("ScaleEnlarge", &Self::ScaleEnlarge, Stored)
        .Field("ScaleMinify", &Self::ScaleMinify, Stored)
        .Field("MinScaleSize", &Self::MinScaleSize, Stored)
        .Field("MaxScaleSize", &Self::MaxScaleSize, Stored)
        .Field("perspectiveZoomSpeed", &Self::perspectiveZoomSpeed, Stored)
        .Field("orthoZoomSpeed", &Self::orthoZoomSpeed, Stored);
}

}  // namespace kavrix
