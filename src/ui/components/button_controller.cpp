/*
 * Keeps a button's state in bits and turns each change into a label style and a set of animations.
 * Events and setters change a bit and then call UpdateLayout, which picks the set for the whole
 * state and remembers it in `_preAnim`. Clicks go through Toggle, which plays a click set and may
 * refuse while an earlier one is still running. If there is a `_wndToggle`, a click is passed to
 * it instead.
 */
#include "ui/components/button_controller.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "ui/animation/wnd_animation.h"
#include "ui/components/wnd_audio_clip.h"
#include "ui/components/wnd_click_method.h"
#include "ui/components/wnd_toggle.h"

namespace kavrix {
namespace {

void ForAll(const ButtonController::Animations& animations, void (WndAnimation::*action)()) {
    for (const auto animation : animations) {
        // An animation that found nothing to play has removed itself, which leaves its handle
        // empty.
        if (animation) std::invoke(action, *animation);
    }
}

}  // namespace

void ButtonController::InitButton() {
    if (_text) {
        _textRectTrans = _text->rectTransform();
        _orgTextColor = _text->color();
        _orgTextOffsetMax = _textRectTrans->offsetMax();
        _orgTextOffsetMin = _textRectTrans->offsetMin();
    }
    if (!_btn) _btn = GetComponent<Button>();
}

void ButtonController::UpdateLayout() {
    // The label's resting colour and offsets must be recorded before UpdateLabel first changes
    // them, or a grey or pushed-in look would be taken for the resting one.
    if (needInit()) InitButton();
    SetNeedInit(false);
    UpdateLabel();

    const Animations& chosen = AnimationsOfState();
    // Sets are told apart by address, not by content. Hovering without a hover set yields the
    // normal set again, so its animations go on undisturbed. If the chosen set is empty, the
    // previous one keeps playing.
    if (chosen.empty() || &chosen == _preAnim) return;
    // The stop comes first, so that an animation that is in both sets ends up playing.
    if (_preAnim) ForAll(*_preAnim, &WndAnimation::StopAnimation);
    _preAnim = &chosen;
    ForAll(chosen, &WndAnimation::PlayAnimation);
}

void ButtonController::UpdateLabel() {
    if (!_text || !_textRectTrans) return;
    _text->SetColor(isDisabledState() ? _grayTextColor : _orgTextColor);
    const bool pushedIn = isPressedState() && !isDisabledState();
    _textRectTrans->SetOffsetMax(pushedIn ? _orgTextOffsetMax + _pressTextOffset : _orgTextOffsetMax);
    if (!pushedIn) _textRectTrans->SetOffsetMin(_orgTextOffsetMin);
}

const ButtonController::Animations& ButtonController::AnimationsOfState() const {
    const bool checked = isCheckedState();
    const Animations& normal = checked ? _animNormalCheck : _animNormal;
    // The spelled-out return type keeps this a reference to the member: a copy would have another
    // address, and UpdateLayout compares and stores addresses.
    const auto orNormal = [&](const Animations& set) -> const Animations& { return set.empty() ? normal : set; };
    // Disabled outranks pressed, and pressed outranks hovered. A checked button without
    // `_animPressCheck` falls back to `_animNormalCheck`, not to `_animPress`.
    if (isDisabledState()) return orNormal(checked ? _animDisableCheck : _animDisable);
    if (isPressedState()) return orNormal(checked ? _animPressCheck : _animPress);
    if (isHoveredState()) return orNormal(checked ? _animHoverCheck : _animHover);
    return normal;
}

void ButtonController::SetButtonEnabled(bool enabled) {
    // The two flags are opposites, so when they differ the button is already in the wanted state.
    if (enabled != isDisabledState()) return;
    SetIsDisabledState(!enabled);
    // This may be called before the first UpdateLayout has looked for the button.
    if (!_btn) _btn = GetComponent<Button>();
    if (_btn) _btn->SetInteractable(enabled);
    UpdateLayout();
}

void ButtonController::SetButtonChecked(bool checked) {
    // Toggle can refuse while a click animation is running, so the state may be unchanged
    // afterwards.
    if (checked != isCheckedState() && IsCheckButton()) Toggle();
}

void ButtonController::Toggle() {
    if (!IsCheckButton()) {
        if (MakeWayForClick(_animClick)) ForAll(_animClick, &WndAnimation::PlayAnimation);
        return;
    }
    const bool checked = isCheckedState();
    // The earlier click played the opposite set: a checked button got there with `_animClick`, so
    // that one has to be over before `_animClickCheck` starts.
    if (!MakeWayForClick(checked ? _animClick : _animClickCheck)) return;
    ForAll(checked ? _animClickCheck : _animClick, &WndAnimation::PlayAnimation);
    SetIsCheckedState(!checked);
    UpdateLayout();
}

bool ButtonController::MakeWayForClick(const Animations& earlierClick) const {
    for (const auto animation : earlierClick) {
        // The stop precedes the test, so a forced stop lets the click through. Without it, a click
        // set that loops would never end by itself and would block the clicks after it.
        if (animation && _forceStopToggleAnim) animation->StopAnimation();
        if (animation && animation->isPlaying()) return false;
    }
    return true;
}

void ButtonController::Follow(std::uint32_t bit, bool on) {
    // While paused or quitting, the change is dropped, not put off: the bit keeps its old value.
    if (WndForm::WaitQuitApp() || isPause()) return;
    Set(bit, on);
    UpdateLayout();
}

// A button that was hidden during a press heard of no release.
void ButtonController::OnEnable() {
    if (isPressedState()) Follow(BS_PRESS, false);
}

void ButtonController::OnPointerDown(PointerEventData&) {
    if (isPause() || !AcceptsInput(_wnd)) return;
    Follow(BS_PRESS, true);
    if (_audioPress) _audioPress->PlaySound();
    if (_canFocus) _wnd->SetFocus();
}

void ButtonController::OnPointerClick(PointerEventData& event) {
    if (isPause() || !AcceptsInput(_wnd)) return;
    // With a `_wndToggle`, this button does not change its own checked bit here but reports its
    // `_controlID`. Clicking the one already checked does nothing unless `_canCancel` allows an
    // empty choice. `_onClick` is called in each case, even if Toggle refused.
    if (!_wndToggle) {
        Toggle();
    } else if (!isCheckedState()) {
        _wndToggle->Toggle(_controlID);
    } else if (_wndToggle->_canCancel) {
        _wndToggle->Toggle(WndToggle::kNone);
    }
    if (_onClick) _onClick->OnPointerClick(event);
}

void ButtonController::OnDeselect(BaseEventData&) {
    // This goes straight to Toggle, so neither `_wndToggle` nor `_onClick` is called from here.
    if ((isPopup() && isCheckedState()) || (_wnd && !_wnd->IsActive())) Toggle();
}

void ButtonController::Describe(Type<ButtonController>& type) {
    using Self = ButtonController;
    type.Extends<IWndComponent>()
        .NativeOnly()
        .Field("_text", &Self::_text, Stored)
        .Field("_btn", &Self::_btn, Stored)
        .Field("_grayTextColor", &Self::_grayTextColor, Stored)
        .Field("_pressTextOffset", &Self::_pressTextOffset, Stored)
        .Field("_controlID", &Self::_controlID, Stored)
        .Field("_canFocus", &Self::_canFocus, Stored)
        .Field("_audioPress", &Self::_audioPress, Stored)
        .Field("_onClick", &Self::_onClick, Stored)
        .Field("_animNormal", &Self::_animNormal, Stored)
        .Field("_animHover", &Self::_animHover, Stored)
        .Field("_animPress", &Self::_animPress, Stored)
        .Field("_animClick", &Self::_animClick, Stored)
        .Field("_animDisable", &Self::_animDisable, Stored)
        .Field("_animNormalCheck", &Self::_animNormalCheck, Stored)
        .Field("_animHoverCheck", &Self::_animHoverCheck, Stored)
        .Field("_animPressCheck", &Self::_animPressCheck, Stored)
        .Field("_animClickCheck", &Self::_animClickCheck, Stored)
        .Field("_animDisableCheck", &Self::_animDisableCheck, Stored)
        .Field("_forceStopToggleAnim", &Self::_forceStopToggleAnim, Stored)
        .Field("_wndToggle", &Self::_wndToggle, Stored);
}

}  // namespace kavrix
