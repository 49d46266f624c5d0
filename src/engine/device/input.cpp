/*
 * Separates the input that a program reads from the input that a host reports. The queries of
 * `Input` read one shared InputState, while `InputFeed` only queues calls on that state, so a
 * reported key is not held until its report has been applied. The setters of `Input`, such as
 * those for text input and for covered or drawn areas, skip the queue and take effect on the state
 * at once.
 */
#include "engine/device/input.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/device/input_state.h"

namespace kavrix {
namespace {

constexpr float kMouseAxisScale = 0.1f;

InputState& State() { return PerRun<InputState>(); }

// Queues a call of one of InputState's report functions.
template <class Apply, class... Arguments>
void Report(Apply apply, Arguments... arguments) {
    // Captured by copy, because the call runs after the reporting function has returned. The
    // copies are const inside the closure, so a report function must take its arguments by value
    // or by const reference.
    State().reports.emplace_back([=](InputState& state) { return std::invoke(apply, state, arguments...); });
}

// One when either key or both are held, so that the two keys of a direction do not add up. Held
// opposites cancel: D with the left arrow gives 1 - 1 = 0.
float Either(KeyCode arrow, KeyCode letter) { return Input::GetKey(arrow) || Input::GetKey(letter) ? 1 : 0; }

}  // namespace

bool Input::GetKey(KeyCode key) { return State().keys.IsHeld(static_cast<int>(key)); }
bool Input::GetKeyDown(KeyCode key) { return State().keys.WentDown(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return State().keys.WentUp(static_cast<int>(key)); }
bool Input::anyKey() { return State().keys.held.any() || State().buttons.held.any(); }
bool Input::anyKeyDown() { return State().keys.down.any() || State().buttons.down.any(); }

bool Input::GetMouseButton(int button) { return State().buttons.IsHeld(button); }
bool Input::GetMouseButtonDown(int button) { return State().buttons.WentDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().buttons.WentUp(button); }
Vector3 Input::mousePosition() { return {State().mousePosition.x, State().mousePosition.y, 0}; }
Vector2 Input::mouseScrollDelta() { return State().wheel; }
bool Input::mousePresent() { return State().mousePresent; }

// Names must match exactly, including case and spaces. The mouse axes are scaled movement, so 30
// pixels to the right give 3, while the key axes jump between whole values without smoothing.
float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return State().mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return State().mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return State().wheel.y * kMouseAxisScale;
    if (name == "Horizontal") return Either(KeyCode::RightArrow, KeyCode::D) - Either(KeyCode::LeftArrow, KeyCode::A);
    if (name == "Vertical") return Either(KeyCode::UpArrow, KeyCode::W) - Either(KeyCode::DownArrow, KeyCode::S);
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", name));
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    // Checked here because the vector's own indexing does not check. The touch is returned as a
    // copy, which stays as it is when the list changes, unlike the reference from `touches`.
    if (index < 0 || index >= touchCount()) throw std::out_of_range(fmt::format("There is no touch {}", index));
    return touches()[index];
}

const std::vector<Touch>& Input::touches() { return State().touches; }
bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

const std::vector<Keystroke>& Input::keystrokes() { return State().keystrokes; }

// Put together anew at each call. Keystrokes without text add nothing, and text still being
// composed is kept apart in `compositionString`.
std::string Input::inputString() {
    std::string typed;
    for (const Keystroke& keystroke : keystrokes()) typed += keystroke.text;
    return typed;
}

const std::string& Input::compositionString() { return State().composition; }

void Input::RequestTextInput(const Rect& caret) {
    // Set rather than added to, so several calls in one frame do not prolong the request, and the
    // last caret rectangle is the one kept.
    State().textInputFrames = 2;
    State().textInputRect = caret;
}

bool Input::textInputWanted() { return State().textInputFrames > 0; }
Rect Input::textInputRect() { return State().textInputRect; }

// Appended, so that several callers can each name areas in the same frame.
void Input::CoverScreen(const Rect& area) { State().coveringNext.push_back(area); }

bool Input::IsCovered(Vector2 position) { return State().IsCovered(position); }

// Replaces the whole list, unlike CoverScreen, so the areas of all cameras must come in one call.
void Input::SetDrawnAreas(const std::vector<Rect>& areas) { State().drawn = areas; }
bool Input::IsDrawn(Vector2 position) { return State().IsDrawn(position); }

void InputFeed::KeyDown(KeyCode key) { Report(&InputState::PressKey, key); }
void InputFeed::KeyUp(KeyCode key) { Report(&InputState::ReleaseKey, key); }
void InputFeed::Text(std::string text) { Report(&InputState::TypeText, std::move(text)); }
void InputFeed::Composition(std::string text) { Report(&InputState::Compose, std::move(text)); }

void InputFeed::MouseMove(Vector2 position) { Report(&InputState::MoveMouse, position); }
void InputFeed::MouseDown(int button) { Report(&InputState::SetMouseButton, button, true); }
void InputFeed::MouseUp(int button) { Report(&InputState::SetMouseButton, button, false); }
void InputFeed::Wheel(Vector2 notches) { Report(&InputState::TurnWheel, notches); }

void InputFeed::TouchDown(long long finger, Vector2 position) { Report(&InputState::BeginFinger, finger, position); }

void InputFeed::TouchMove(long long finger, Vector2 position) {
    Report(&InputState::MoveFinger, finger, position, TouchPhase::Moved);
}

// The end of a touch is a move with another phase, so the place where the finger was lifted
// arrives in the same report.
void InputFeed::TouchUp(long long finger, Vector2 position) {
    Report(&InputState::MoveFinger, finger, position, TouchPhase::Ended);
}

// Queued like any other report, so that presses reported earlier are applied before they are
// released.
void InputFeed::ReleaseAll() { Report(&InputState::ReleaseAll); }
bool InputFeed::pending() { return !State().reports.empty(); }

}  // namespace kavrix
