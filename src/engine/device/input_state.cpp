/*
 * Turns the waiting reports into the input state of one frame. BeginFrame clears the last frame's
 * edges and sums, then runs reports from the front until one answers false; that one and those
 * behind it wait, so their order holds. A report waits when it would blur another change of the
 * same frame. Mouse and touch feed each other: button 0 makes a touch, and a finger that lands
 * alone moves the pointer and holds button 0.
 */
#include "engine/device/input_state.h"

#include <algorithm>

#include "engine/base/frame_time.h"

namespace kavrix {
namespace {

constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kDoubleTapPixels = 30;

}  // namespace

void InputState::BeginFrame() {
    keys.ForgetEdges();
    buttons.ForgetEdges();
    mouseDelta = wheel = {};
    keystrokes.clear();
    _textTyped = false;
    textInputFrames = std::max(textInputFrames - 1, 0);
    // The two lists trade places, so that a GUI that covers the screen in every frame costs no allocation.
    covering.swap(coveringNext);
    coveringNext.clear();

    // A touch that is over stays listed for the rest of its frame, so that it can still be read,
    // and goes here. Its entry in _fingerIds went when it ended.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::unscaledDeltaTime();
    }
    while (!reports.empty() && reports.front()(*this)) reports.pop_front();
}

bool InputState::IsCovered(Vector2 position) const {
    return std::ranges::any_of(covering, [&](const Rect& area) { return area.Contains(position); });
}

bool InputState::IsDrawn(Vector2 position) const {
    // While no drawn area is known, every position counts as drawn, so presses are not refused for
    // want of a camera.
    return drawn.empty() || std::ranges::any_of(drawn, [&](const Rect& area) { return area.Contains(position); });
}

bool InputState::Holds(KeyCode left, KeyCode right) const {
    return keys.held[static_cast<int>(left)] || keys.held[static_cast<int>(right)];
}

bool InputState::PressKey(KeyCode key) {
    // A key that went up in this frame cannot go down again in it. Pressing a held key sets no new
    // edge but still adds a keystroke.
    if (keys.WentUp(static_cast<int>(key))) return false;
    keys.Set(static_cast<int>(key), true);
    keystrokes.push_back({.key = key,
                          .shift = Holds(KeyCode::LeftShift, KeyCode::RightShift),
                          .control = Holds(KeyCode::LeftControl, KeyCode::RightControl)});
    return true;
}

bool InputState::ReleaseKey(KeyCode key) {
    // A press and release that arrive together are spread over two frames, so the key is seen held
    // in the first.
    if (keys.Changed(static_cast<int>(key))) return false;
    keys.Set(static_cast<int>(key), false);
    return true;
}

// Text and presses never share a frame: a press may move the focus, and the text would go to the wrong field.
bool InputState::TypeText(const std::string& text) {
    if (buttons.AnyChanged()) return false;
    keystrokes.push_back({.text = text});
    composition.clear();
    _textTyped = true;
    return true;
}

bool InputState::Compose(const std::string& text) {
    composition = text;
    return true;
}

bool InputState::TurnWheel(Vector2 notches) {
    if (Reaches(mousePosition)) wheel += notches;
    return true;
}

bool InputState::MoveMouse(Vector2 position) {
    if (buttons.AnyChanged()) return false;
    // After a finger, or before the first mouse report, the old position is not the mouse's, so
    // the jump from it is no movement.
    if (mousePresent) mouseDelta += position - mousePosition;
    PlacePointer(position, true);
    if (Touch* touch = FindTouch({})) MoveTouch(*touch, position, TouchPhase::Moved);
    return true;
}

bool InputState::SetMouseButton(int button, bool down) {
    if (buttons.Changed(button) || _textTyped) return false;
    // A press that reaches nothing is dropped, not delayed. Releases skip this test, so a button
    // cannot stay held because the pointer left the area.
    if (down && !Reaches(mousePosition)) return true;
    buttons.Set(button, down);
    if (button != 0) return true;

    Touch* touch = FindTouch({});
    if (down && !touch) BeginTouch({}, mousePosition);
    if (!down && touch) MoveTouch(*touch, touch->position, TouchPhase::Ended);
    return true;
}

bool InputState::BeginFinger(long long finger, Vector2 position) {
    // Waiting until the ended touch is gone keeps button 0 from going up and down in one frame.
    if (_textTyped || std::ranges::any_of(touches, &Touch::IsOver)) return false;
    if (FindTouch(finger) || (!multiTouch && !touches.empty()) || !Reaches(position)) return true;

    const int fingerId = BeginTouch(finger, position).fingerId;
    if (touches.size() == 1) {
        _primaryFingerId = fingerId;
        PlacePointer(position, false);
        buttons.Set(0, true);
    }
    return true;
}

bool InputState::MoveFinger(long long finger, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(finger);
    if (!touch) return true;
    // The end of a quick tap waits a frame too, or nobody would see the touch as Began.
    if (touch->phase == TouchPhase::Began) return false;

    if (touch->fingerId == _primaryFingerId) {
        // This needs the touch's old position, so it comes before MoveTouch.
        mouseDelta += position - touch->position;
        PlacePointer(position, false);
        if (phase == TouchPhase::Ended) {
            buttons.Set(0, false);
            _primaryFingerId = -1;
        }
    }
    MoveTouch(*touch, position, phase);
    return true;
}

bool InputState::ReleaseAll() {
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (keys.AnyChanged() || buttons.AnyChanged() || std::ranges::any_of(touches, isNew)) return false;
    keys.ReleaseAll();
    buttons.ReleaseAll();
    for (Touch& touch : touches) {
        if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    _fingerIds.clear();
    _primaryFingerId = -1;
    composition.clear();
    return true;
}

Touch* InputState::FindTouch(Source source) {
    const auto entry = std::ranges::find_if(_fingerIds, [&](const auto& known) { return known.first == source; });
    if (entry == _fingerIds.end()) return nullptr;
    // Relies on each entry of _fingerIds having its touch in the list. The pointer holds only
    // until the list changes.
    return &*std::ranges::find(touches, entry->second, &Touch::fingerId);
}

Touch& InputState::BeginTouch(Source source, Vector2 position) {
    Touch touch{.position = position, .fromMouse = !source};
    while (std::ranges::count(touches, touch.fingerId, &Touch::fingerId) > 0) ++touch.fingerId;
    // Time and distance run from the previous touch's start, whatever its source. Starts at 1.0 s
    // and 1.2 s, 10 pixels apart, raise the count by one; a next start at 1.6 s does not continue
    // it.
    if (_lastTapTime && Time::unscaledTime() - *_lastTapTime < kDoubleTapSeconds &&
        Vector2::Distance(position, _lastTap.position) < kDoubleTapPixels) {
        touch.tapCount = _lastTap.tapCount + 1;
    }
    _lastTap = touch;
    _lastTapTime = Time::unscaledTime();
    _fingerIds.emplace_back(source, touch.fingerId);
    return touches.emplace_back(touch);
}

void InputState::MoveTouch(Touch& touch, Vector2 position, TouchPhase phase) {
    if (phase == TouchPhase::Moved && position == touch.position) return;
    // Several moves in a frame add up: from x 10 to 14 to 20 gives 10.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = phase;
    if (touch.IsOver()) std::erase_if(_fingerIds, [&](const auto& known) { return known.second == touch.fingerId; });
}

void InputState::PlacePointer(Vector2 position, bool byMouse) {
    mousePosition = position;
    mousePresent = byMouse;
}

}  // namespace kavrix
