/*
 * Works out which camera saw a hit and where a screen point lies in a rectangle as seen by it, and
 * describes the event records to the reflection system. The camera is looked up through the hit's
 * ray caster on each call and is not stored in the record. PointerEventData asks its current hit
 * for the enter camera and its press hit for the press camera, so the two can differ during a
 * drag.
 */
#include "engine/canvas/events/event_data.h"

#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {

Camera* RaycastResult::eventCamera() const { return module ? module->eventCamera() : nullptr; }

// The utility reports success apart from the point it writes; joining both in an optional keeps a
// caller from using a point that was not found.
std::optional<Vector2> RaycastResult::LocalPoint(const RectTransform& rect, Vector2 screenPoint) const {
    Vector2 point;
    const bool found =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera(), point);
    return found ? std::optional(point) : std::nullopt;
}

void RaycastResult::Describe(Type<RaycastResult>& type) {
    type.Field("gameObject", &RaycastResult::gameObject, Script)
        .Field("module", &RaycastResult::module, Script)
        .Field("depth", &RaycastResult::depth, Script)
        .Field("screenPosition", &RaycastResult::screenPosition, Script)
        .Property("isValid", &RaycastResult::isValid);
}

void BaseEventData::Describe(Type<BaseEventData>& type) {
    // Only the getter of `used` is given, and Use only ever sets the flag, so a record that has
    // been used stays so.
    type.Extends<Object>().Constructor<>().Method("Use", &BaseEventData::Use).Property("used", &BaseEventData::used);
}

void PointerEventData::Describe(Type<PointerEventData>& type) {
    using Self = PointerEventData;
    // Extending BaseEventData is what ties this description to the one that holds Use and used.
    // The cameras are properties because they are computed from the two ray cast results, which
    // are fields here.
    type.Extends<BaseEventData>()
        .Constructor<>()
        .Field("pointerId", &Self::pointerId, Script)
        .Field("button", &Self::button, Script)
        .Field("position", &Self::position, Script)
        .Field("delta", &Self::delta, Script)
        .Field("pressPosition", &Self::pressPosition, Script)
        .Field("scrollDelta", &Self::scrollDelta, Script)
        .Field("clickTime", &Self::clickTime, Script)
        .Field("clickCount", &Self::clickCount, Script)
        .Field("eligibleForClick", &Self::eligibleForClick, Script)
        .Field("useDragThreshold", &Self::useDragThreshold, Script)
        .Field("dragging", &Self::dragging, Script)
        .Field("pointerEnter", &Self::pointerEnter, Script)
        .Field("rawPointerPress", &Self::rawPointerPress, Script)
        .Field("pointerPress", &Self::pointerPress, Script)
        .Field("pointerClick", &Self::pointerClick, Script)
        .Field("pointerDrag", &Self::pointerDrag, Script)
        .Field("pointerCurrentRaycast", &Self::pointerCurrentRaycast, Script)
        .Field("pointerPressRaycast", &Self::pointerPressRaycast, Script)
        .Property("enterEventCamera", &Self::enterEventCamera)
        .Property("pressEventCamera", &Self::pressEventCamera)
        .Method("IsPointerMoving", &Self::IsPointerMoving);
}

}  // namespace kavrix
