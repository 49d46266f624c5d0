/*
 * Shows a message with one or two buttons and hands the answer to a callback at most once.
 * V_Create reads the style, text and callback, and may hide the short loading indicator. Both
 * buttons and Escape then end the same way, with Answer before Close, which puts the indicator
 * back if the style asks for it.
 */
#include "ui/windows/dormant/wnd_form_msg_box.h"

#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"
#include "ui/windows/dormant/waiting_windows.h"

namespace kavrix {

// 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds.
std::string WndForm_MsgBox::timeFormatHMS(std::uint64_t seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool WndForm_MsgBox::V_Create(const ArgList& args) {
    if (ArgCount(args) < 3 || ArgCount(args) > 4) {
        VQDebug::LogError("WndForm_MsgBox V_Create args num error!");
        return false;
    }
    _eStyle = ArgAt(args, 0).ToInt();
    SetPartText(_msgLabel, ArgAt(args, 1).ToString());
    _callback = ArgAt(args, 2).As<CBConfirmResult>();

    // With no indicator ready both flags are dropped, so that Close does not touch it later
    // either.
    if (!WndForm_Loading_Short::ready()) _eStyle &= ~(CLOSE_LOADING | RESTOR_LOADING);
    if (_eStyle & (CLOSE_LOADING | RESTOR_LOADING)) {
        // The state is read before the indicator is hidden, because Close restores this value.
        _showLoading = WndForm_Loading_Short::showLoading();
        WndForm_Loading_Short::SetShowLoading(false);
    }

    if (IsNotice()) {
        ShowPart(_Btn_Confirm, false);
        ShowPart(_Btn_Cancel, false);
    } else {
        ShowPart(_Btn_MsgCheck, false);
    }
    return true;
}

bool WndForm_MsgBox::V_ProcessKeyClick(KeyCode key) {
    if (key != KeyCode::Escape) return true;
    // IsNotice() doubles as the answer: true for a notice, false for a question. Any other option
    // closes without an answer.
    if (IsNotice() || IsQuestion()) Answer(IsNotice(), "MsgBox Escape");
    Close();
    return true;
}

void WndForm_MsgBox::BtnClick_Confirm(Component*, PointerEventData&, Action_Type) {
    Answer(true, "BtnClick_Confirm");
    Close();
}

void WndForm_MsgBox::BtnClick_Cancel(Component*, PointerEventData&, Action_Type) {
    Answer(false, "BtnClick_Cancel");
    Close();
}

void WndForm_MsgBox::Answer(bool confirmed, const char* cause) {
    // The callback is taken out before it runs, so an answer given from inside it finds none and
    // returns.
    const CBConfirmResult callback = std::exchange(_callback, nullptr);
    if (!callback) return;
    VQDebug::Log(cause);
    // The box swallows every key, so it must close even if this fails.
    Guarded("message box callback", [&] { callback(confirmed); });
}

void WndForm_MsgBox::Close() {
    if (_eStyle & RESTOR_LOADING) WndForm_Loading_Short::SetShowLoading(_showLoading);
    PostDestroy();
}

void WndForm_MsgBox::Describe(Type<WndForm_MsgBox>& type) {
    using Self = WndForm_MsgBox;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_msgLabel", &Self::_msgLabel, Native)
        .Field("_Btn_Cancel", &Self::_Btn_Cancel, Native)
        .Field("_Btn_Confirm", &Self::_Btn_Confirm, Native)
        .Field("_Btn_MsgCheck", &Self::_Btn_MsgCheck, Native)
        .Method("BtnClick_Confirm", &Self::BtnClick_Confirm, Native)
        .Method("BtnClick_Cancel", &Self::BtnClick_Cancel, Native);
}

}  // namespace kavrix
