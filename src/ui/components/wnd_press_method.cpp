/*
 * Turns pointer events into calls of the bound window method and plays the press tween alongside
 * them. Down and enter events lead to StartPress, up and exit events to EndPress, and
 * isPointerDown tells a slide back onto the object from mere hovering. Delayed and repeated calls
 * come from the _hold routine, so stopping it cancels them. InitComponent has to come first, as it
 * binds the method and sets up the tween.
 */
#include "ui/components/wnd_press_method.h"

#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "ui/components/press_feedback.h"

namespace kavrix {
namespace {

// A button at rest at (100, 40) is pressed to (105, 35).
constexpr Vector3 kPressedOffset{5, -5, 0};

}  // namespace

void WndPressMethod::InitComponent(WndForm* wnd) {
    Bind(wnd, "BtnPress_CallBack", {&TypeOf<Component*>(), &TypeOf<bool>(), &TypeOf<PointerEventData*>()});
    EndFeedback();  // or a press under way would move the resting place
    _position = gameObject().GetOrAddComponent<TweenPosition>();
    const Vector3 rest{_position->value().x, _position->value().y, 0};
    SetUpPressFeedback(*_position, rest, rest + kPressedOffset);
}

// An object at rest stays where a script or a layout has put it.
void WndPressMethod::EndFeedback() {
    if (_position && (_position->enabled() || _position->tweenFactor() > 0)) RewindPressFeedback(*_position);
}

// A component that is hidden or disabled hears of no release.
void WndPressMethod::OnDisable() {
    // Otherwise a pointer that merely enters the object after it is shown again would start a
    // press.
    isPointerDown = false;
    _hold.Stop();
}

void WndPressMethod::OnPointerDown(PointerEventData& event) {
    isPointerDown = true;
    StartPress(event);
}

void WndPressMethod::OnPointerUp(PointerEventData& event) {
    isPointerDown = false;
    EndPress(event);
}

void WndPressMethod::OnPointerEnter(PointerEventData& event) {
    if (isPointerDown) StartPress(event);
}

void WndPressMethod::OnPointerExit(PointerEventData& event) {
    if (isPointerDown) EndPress(event);
}

void WndPressMethod::StartPress(PointerEventData& event) {
    if (!CanCall()) return;
    if (UseTween && _position) _position->PlayForward();
    // With both modes set the tween still plays, but the window hears nothing.
    if (!CheckModes("OnPointerDown::不能同時使用長壓和持續壓住的功能。")) return;
    if (!_useLongPress && !_useContinuePress) return Call({true, event});
    // Two routines must not repeat side by side.
    _hold.Stop();
    _hold = StartCoroutine(Hold(event, _useContinuePress));
}

void WndPressMethod::EndPress(PointerEventData& event) {
    // Has to be read before Stop. A continuous press that is still repeating ends without a
    // report.
    const bool wasHeld = _hold.running();
    _hold.Stop();
    if (!CanCall()) return;
    if (UseTween && _position) _position->PlayReverse();
    if (CheckModes("OnPointerUp::不能同時使用長壓和持續壓住的功能。") && !_useLongPress && !wasHeld)
        Call({false, event});
}

bool WndPressMethod::CheckModes(std::string_view complaint) const {
    const bool both = _useLongPress && _useContinuePress;
    if (both) VQDebug::LogError(complaint);
    return !both;
}

Routine WndPressMethod::Hold(Ref event, bool repeats) {
    // With the default periods a long press calls once after about 1.5 seconds; a continuous one
    // calls at about 1.5, 2.0, 2.5 and so on, until _hold is stopped.
    if (_longPressPeriod > 0) co_await WaitForSeconds(_longPressPeriod);
    Call({true, event});
    while (repeats) {
        co_await WaitForSeconds(_continueBetween);
        Call({true, event});
    }
}

void WndPressMethod::Describe(Type<WndPressMethod>& type) {
    using Self = WndPressMethod;
    type.Extends<WndMethodComponent>()
        .Field("_useLongPress", &Self::_useLongPress, Stored | Script)
        .Field("_longPressPeriod", &Self::_longPressPeriod, Stored | Script)
        .Field("_useContinuePress", &Self::_useContinuePress, Stored | Script)
        .Field("_continueBetween", &Self::_continueBetween, Stored | Script)
        .Field("UseTween", &Self::UseTween, Stored | Script)
        .Method("OnPointerDown", &WithEvent<Self, &Self::OnPointerDown>)
        .Method("OnPointerUp", &WithEvent<Self, &Self::OnPointerUp>)
        .Method("OnPointerEnter", &WithEvent<Self, &Self::OnPointerEnter>)
        .Method("OnPointerExit", &WithEvent<Self, &Self::OnPointerExit>);
}

}  // namespace kavrix
