/*
 * Binds the click to its window method and sets up the tween that shows a press. The binding is
 * renewed with each InitComponent, the tween is made once, and OnEnable puts the object back to
 * its released size.
 */
#include "ui/components/wnd_click_method.h"

#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "ui/components/press_feedback.h"

namespace kavrix {
namespace {

constexpr Vector3 kPressedScale{0.95f, 0.95f, 1};

}  // namespace

void WndClickMethod::InitComponent(WndForm* wnd) {
    // The order must match what a call passes: the component, then the event and btnAction.
    const WndMethod::Parameters parameters{&TypeOf<Component*>(), &TypeOf<PointerEventData*>(), &TypeOf<Action_Type>()};
    if (!Bind(wnd, "BtnClick_CallBack", parameters, {bBaseMethod})) VQDebug::LogError("no method!!! " + _methodName);
    // Done once, because a second reading of the scale during a press would take the shrunken size
    // for the released one.
    if (!std::exchange(isInitTweenScale, true)) SetUpFeedback();
}

void WndClickMethod::SetUpFeedback() {
    _DefaultLocalScale = transform().localScale();
    _TweenScale = gameObject().GetOrAddComponent<TweenScale>();
    // The product goes by component: a scale of (2, 2, 1) is pressed to (1.9, 1.9, 1).
    SetUpPressFeedback(*_TweenScale, _DefaultLocalScale, Vector3::Scale(_DefaultLocalScale, kPressedScale));
}

void WndClickMethod::PlayFeedback(bool pressed) {
    if (UseTween && _TweenScale && CanCall()) _TweenScale->Play(pressed);
}

// The button may have been hidden at any point of a press.
void WndClickMethod::OnEnable() {
    // Before the first InitComponent there is no tween, and _DefaultLocalScale does not hold the
    // object's scale yet.
    if (!_TweenScale) return;
    RewindPressFeedback(*_TweenScale);
    transform().SetLocalScale(_DefaultLocalScale);
}

void WndClickMethod::Describe(Type<WndClickMethod>& type) {
    using Self = WndClickMethod;
    type.Extends<WndMethodComponent>()
        .Field("UseTween", &Self::UseTween, Stored | Script)
        .Field("btnAction", &Self::btnAction, Stored | Script)
        .Field("bBaseMethod", &Self::bBaseMethod, Stored | Script)
        .Method("OnPointerClick", &WithEvent<Self, &Self::OnPointerClick>)
        .Method("OnPointerDown", &WithEvent<Self, &Self::OnPointerDown>)
        .Method("OnPointerUp", &WithEvent<Self, &Self::OnPointerUp>);
}

}  // namespace kavrix
