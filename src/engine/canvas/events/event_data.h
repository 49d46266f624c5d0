// What the handlers of UI events are given. The event system keeps one shared record for each pointer and updates it in
// place; a handler that wants it later holds a `Ref` to it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/game_object.h"

namespace kavrix {

class Camera;
class GraphicRaycaster;
class RectTransform;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<GraphicRaycaster> module;
    int depth = 0;  // among the hits of one ray caster, the larger is in front
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    // Null for an overlay canvas, and without a hit.
    Camera* eventCamera() const;
    // A screen point in the rectangle's space, as seen through that camera; empty when it misses the plane.
    std::optional<Vector2> LocalPoint(const RectTransform& rect, Vector2 screenPoint) const;

    static void Describe(Type<RaycastResult>& type);
};

class BaseEventData : public Object {
public:
    // Tells the event system that this frame's keys are dealt with: no submit or cancel follows.
    void Use() { _used = true; }
    bool used() const { return _used; }

    static void Describe(Type<BaseEventData>& type);

private:
    bool _used = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    // The finger id of a touch. The mouse has -1, -2 and -3 for its buttons, but its touch's id while the left is down.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    Handle<GameObject> pointerEnter;     // what the pointer is over
    Handle<GameObject> rawPointerPress;  // what it was over when it came down
    Handle<GameObject> pointerPress;     // who took the press, and will get the release
    Handle<GameObject> pointerClick;     // who gets the click if the release is over it too
    Handle<GameObject> pointerDrag;      // who gets the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool isLeftButton() const { return button == InputButton::Left; }
    bool IsPointerMoving() const { return delta != Vector2{}; }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }

    static void Describe(Type<PointerEventData>& type);
};

}  // namespace kavrix
