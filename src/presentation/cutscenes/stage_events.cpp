/*
 * Changes what stands on the stage when a sequence event fires: groups of objects are shown or
 * hidden, one camera is chosen from a list, or an object is hung on another parent. Hiding,
 * showing and camera switching go through one helper and are not undone here. Only the attachment
 * remembers the earlier state, and gives the old parent back on a stop or undo.
 */
#include "presentation/cutscenes/stage_events.h"

#include "engine/base/engine_log.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

void SetAllActive(const GameObjects& objects, bool active, Handle<GameObject> except = nullptr) {
    for (const Handle<GameObject>& object : objects) {
        // Null handles are skipped, so an empty slot or a destroyed object in a stored list does
        // no harm.
        if (object && object != except) object->SetActive(active);
    }
}

}  // namespace

void uSeqCamera_TA::Describe(Type<uSeqCamera_TA>& type) {
    type.Extends<Component>().Field("goCameras", &uSeqCamera_TA::goCameras, Stored);
}

void uSeqObjects_TA::Describe(Type<uSeqObjects_TA>& type) {
    type.Extends<Component>().Field("goHideObjects", &uSeqObjects_TA::goHideObjects, Stored);
}

void USHideObjects_TA::FireEvent() { SetAllActive(goHideObjects, false); }

void USHideObjects_TA::Describe(Type<USHideObjects_TA>& type) {
    type.Extends<SequenceEvent>().Field("goHideObjects", &USHideObjects_TA::goHideObjects, Stored);
}

void USShowObjects_TA::FireEvent() { SetAllActive(goShowObjects, true); }

void USShowObjects_TA::Describe(Type<USShowObjects_TA>& type) {
    type.Extends<SequenceEvent>().Field("goShowObjects", &USShowObjects_TA::goShowObjects, Stored);
}

void USSwitchCamera_TA::FireEvent() {
    const Handle<uSeqCamera_TA> cameras = goUSeqVar ? goUSeqVar->GetComponent<uSeqCamera_TA>() : nullptr;
    if (!cameras || !goActiveCamera) return;
    // The chosen camera goes on before the others go off, so there is no moment without an active
    // one. It is passed as the exception because the list may contain it, and it would then be
    // switched off again.
    goActiveCamera->SetActive(true);
    SetAllActive(cameras->goCameras, false, goActiveCamera);
}

void USSwitchCamera_TA::Describe(Type<USSwitchCamera_TA>& type) {
    type.Extends<SequenceEvent>()
        .Field("goUSeqVar", &USSwitchCamera_TA::goUSeqVar, Stored)
        .Field("goActiveCamera", &USSwitchCamera_TA::goActiveCamera, Stored);
}

void USAttachToParentEvent_TA::FireEvent() {
    if (!parentObject) return EngineLog::Info(ToString() + " was given no parent");
    if (!affectedObject()) return;
    Transform& affected = affectedObject()->transform();
    // A null handle stored here means that the object had no parent, while an empty optional means
    // that nothing was attached.
    originalParent = affected.parent();
    affected.SetParent(parentObject);
    // Position and rotation are local, so they are set after the new parent, to which they then
    // relate.
    affected.SetLocalPosition(newPosition);
    affected.SetLocalEulerAngles(newRotation);
}

// An event that attached nothing has no parent to go back to.
void USAttachToParentEvent_TA::UndoEvent() {
    // Taking the value out makes the undo happen once: a stop followed by a rewind finds nothing
    // the second time.
    const auto parent = std::exchange(originalParent, std::nullopt);
    if (parent && affectedObject()) affectedObject()->transform().SetParent(parent->get());
}

void USAttachToParentEvent_TA::Describe(Type<USAttachToParentEvent_TA>& type) {
    using T = USAttachToParentEvent_TA;
    type.Extends<SequenceEvent>()
        .Field("parentObject", &T::parentObject, Stored)
        .Field("newPosition", &T::newPosition, Stored)
        .Field("newRotation", &T::newRotation, Stored);
}

}  // namespace kavrix
