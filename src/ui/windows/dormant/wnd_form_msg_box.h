// A notice with one button, or a question with two. Its arguments are a style, the text and a callback or nil; a fourth
// is ignored. It consumes every key: Escape confirms a notice and declines a question.
#pragma once

#include "ui/framework/wnd_form.h"

namespace kavrix {

class Text;

struct WndForm_MsgBox_Param {
    enum class EparamType { AP_RECOVER_PARAM, BP_RECOVER_PARAM };

    EparamType type;
    std::vector<Value> msgParams;
};

class WndForm_MsgBox : public WndForm {
public:
    using CBConfirmResult = std::function<void(bool bConfirm)>;

    // One option, and flags that hide the short loading indicator: for good, or until the box closes.
    enum EStyle : int {
        MSG_OK,
        MSG_YESNO,
        BIGMSG_OK,
        BIGMSG_YESNO,
        OPTION_MASK = 0x3FF,
        CLOSE_LOADING = 0x400,
        RESTOR_LOADING = 0x800,
    };

    WndForm_MsgBox() : WndForm(false) {}

    // "01:02:05"; the hours do not wrap.
    static std::string timeFormatHMS(std::uint64_t seconds);
    // No box counts down, so this has no effect.
    void msgTimeCountDown(const WndForm_MsgBox_Param&) {}

    static void Describe(Type<WndForm_MsgBox>& type);

private:
    bool V_Create(const ArgList& args) override;
    bool V_ProcessKeyClick(KeyCode key) override;

    void BtnClick_Confirm(Component*, PointerEventData&, Action_Type);
    void BtnClick_Cancel(Component*, PointerEventData&, Action_Type);

    int option() const { return _eStyle & OPTION_MASK; }
    bool IsNotice() const { return option() == MSG_OK || option() == BIGMSG_OK; }
    bool IsQuestion() const { return option() == MSG_YESNO || option() == BIGMSG_YESNO; }
    void Answer(bool confirmed, const char* cause);
    void Close();

    Handle<Text> _msgLabel;
    Handle<GameObject> _Btn_Cancel, _Btn_Confirm, _Btn_MsgCheck;
    int _eStyle = MSG_OK;
    CBConfirmResult _callback;
    bool _showLoading = false;  // the indicator's state before this box
};

}  // namespace kavrix
