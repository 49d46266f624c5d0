/*
 * Turns a pointer's movements, presses and releases into UI events for the objects under it.
 * MoveTo has to come first in a frame, because the later steps look for handlers under the hit
 * that it stores. Press chooses the objects that take the press, the click and the drag and notes
 * them in the event data; Drag, Release and Cancel work from these notes, and Cancel clears them.
 * Handlers are passed this same data object, so it must be up to date before each Send.
 */
#include "engine/canvas/events/pointer.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"

namespace kavrix {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

Pointer::Pointer(PointerEventData::InputButton button) {
    _data->button = button;
    _data->pointerId = -1 - static_cast<int>(button);
}

void Pointer::MoveTo(Vector2 position, const RaycastResult& hit) {
    // The first placement has no earlier position to measure from, so its delta is zero.
    _data->delta = std::exchange(_placed, true) ? position - _data->position : Vector2{};
    _data->position = position;
    _data->scrollDelta = {};
    _data->pointerCurrentRaycast = hit;
}

void Pointer::Hover(Handle<GameObject> target) {
    // Nothing is sent while the innermost object stays the same, or while there is still none.
    if (target ? !_hovered.empty() && _hovered.front() == target : _hovered.empty()) return;

    std::vector<Handle<GameObject>> chain;
    for (GameObject* object = target.get(); object; object = object->parent()) chain.push_back(object);
    // The new chain is stored before any event goes out. Moving from a button to the panel around
    // it sends one exit, to the button, and no enter, since the panel is in both chains.
    const auto before = std::exchange(_hovered, chain);

    for (const auto object : before) {
        if (std::ranges::count(chain, object) == 0) Send(object, EventTriggerType::PointerExit);
    }
    _data->pointerEnter = target;
    for (const auto object : chain) {
        if (std::ranges::count(before, object) == 0) Send(object, EventTriggerType::PointerEnter);
    }
}

void Pointer::Press(EventSystem& system) {
    PointerEventData& event = *_data;
    _pressed = true;
    event.delta = {};
    event.pressPosition = event.position;
    event.pointerPressRaycast = event.pointerCurrentRaycast;
    event.rawPointerPress = event.pointerCurrentRaycast.gameObject;
    event.eligibleForClick = true;
    event.useDragThreshold = true;

    // The selection survives only if the selected object is itself the nearest Select handler
    // under the press.
    if (HandlerUnderneath(EventTriggerType::Select) != system.currentSelectedGameObject())
        system.SetSelectedGameObject(nullptr);

    event.pointerClick = HandlerUnderneath(EventTriggerType::PointerClick);
    event.pointerPress = HandlerUnderneath(EventTriggerType::PointerDown);
    // An object that handles clicks but not PointerDown still becomes the pressed one, so that
    // CountClick can recognise it.
    if (!event.pointerPress) event.pointerPress = event.pointerClick;
    // Comes before the PointerDown, whose handlers may read the click count.
    CountClick();
    Send(event.pointerPress, EventTriggerType::PointerDown);

    event.pointerDrag = HandlerUnderneath(EventTriggerType::Drag);
    Send(event.pointerDrag, EventTriggerType::InitializePotentialDrag);
}

void Pointer::CountClick() {
    // Time runs from press to press on the same object: presses at 1.0, 1.2 and 1.6 seconds count
    // 1, 2 and 1.
    const bool again = _data->pointerPress && _data->pointerPress == _lastPressed &&
                       Time::unscaledTime() - _data->clickTime < kDoubleClickSeconds;
    _data->clickCount = again ? std::clamp(_data->clickCount, 0, 1000) + 1 : 1;
    _data->clickTime = Time::unscaledTime();
    _lastPressed = _data->pointerPress;
}

void Pointer::Drag(int threshold) {
    if (!_pressed || !_data->pointerDrag || !_data->IsPointerMoving()) return;
    if (!_data->dragging) {
        // With a threshold of 10, a move of 9 pixels is not yet a drag and one of 10 is. The
        // distance is taken from the place of the press, so slow movement adds up over the frames.
        if (_data->useDragThreshold && Vector2::Distance(_data->position, _data->pressPosition) < threshold) return;
        BeginDrag();
    }
    Send(_data->pointerDrag, EventTriggerType::Drag);
}

void Pointer::BeginDrag() {
    PointerEventData& event = *_data;
    event.dragging = true;
    Send(event.pointerDrag, EventTriggerType::BeginDrag);
    // An object that takes both the press and the drag keeps its press, and can still be clicked
    // at the end.
    if (event.pointerPress == event.pointerDrag) return;

    // A list that starts to scroll takes the press away from the button in it.
    Send(event.pointerPress, EventTriggerType::PointerUp);
    event.eligibleForClick = false;
    event.pointerPress = event.pointerClick = nullptr;
}

void Pointer::Release() {
    // After a Cancel the press is over, and the release that follows sends nothing.
    if (!std::exchange(_pressed, false)) return;
    PointerEventData& event = *_data;
    Send(event.pointerPress, EventTriggerType::PointerUp);

    const Handle<GameObject> clicked = HandlerUnderneath(EventTriggerType::PointerClick);
    if (event.eligibleForClick && clicked && clicked == event.pointerClick) {
        Send(clicked, EventTriggerType::PointerClick);
    } else if (event.dragging) {
        Send(HandlerUnderneath(EventTriggerType::Drop), EventTriggerType::Drop);
    }
    // PointerUp has gone out above; without this line Cancel would send it a second time.
    event.pointerPress = nullptr;
    Cancel();
}

void Pointer::Cancel() {
    PointerEventData& event = *_data;
    _pressed = false;
    event.eligibleForClick = false;
    // On an idle pointer the target is null and nothing is sent, so Cancel may be called at any
    // time.
    Send(event.pointerPress, EventTriggerType::PointerUp);
    if (event.dragging) Send(event.pointerDrag, EventTriggerType::EndDrag);
    event.dragging = false;
    event.rawPointerPress = event.pointerPress = event.pointerClick = event.pointerDrag = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
    if (notches == Vector2{}) return;
    // Lasts until the next MoveTo clears it.
    _data->scrollDelta = notches;
    Send(HandlerUnderneath(EventTriggerType::Scroll), EventTriggerType::Scroll);
}

void Pointer::Send(Handle<GameObject> target, EventTriggerType type) { ExecuteEvents::Execute(target, type, *_data); }

Handle<GameObject> Pointer::HandlerUnderneath(EventTriggerType type) const {
    return ExecuteEvents::GetEventHandler(_data->pointerCurrentRaycast.gameObject, type);
}

}  // namespace kavrix
