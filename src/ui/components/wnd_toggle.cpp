/*
 * Links the buttons below this object to the group and keeps their checked states in step with the
 * id that the window is told.
 */
#include "ui/components/wnd_toggle.h"

#include "engine/reflect/type.h"
#include "ui/components/button_controller.h"

namespace kavrix {

void WndToggle::Start() {
    _checkBoxs = GetComponentsInChildren<ButtonController>();
    Handle<ButtonController> first;
    for (const auto button : _checkBoxs) {
        button->_wndToggle = this;
        // If several buttons have the starting id, the last one found is taken.
        if (button->_controlID == _toggleControlID) first = button;
    }
    if (!first) return;
    first->SetButtonChecked(true);
    ToggleChange(_toggleControlID);
}

void WndToggle::Toggle(int controlID) {
    // The lock holds back the report and the buttons alike, but not a direct call of ToggleChange.
    if (doNotChangeToggle) return;
    ToggleChange(controlID);
    for (const auto button : _checkBoxs) {
        // An id that no button has, such as kNone, unchecks them all.
        if (button) button->SetButtonChecked(button->_controlID == controlID);
    }
}

void WndToggle::Describe(Type<WndToggle>& type) {
    type.Extends<IWndComponent>()
        .NativeOnly()
        .Field("_canCancel", &WndToggle::_canCancel, Stored)
        .Field("_toggleControlID", &WndToggle::_toggleControlID, Stored)
        .Field("_methodName", &WndToggle::_methodName, Stored)
        .Method("DontChangeToggle", &WndToggle::DontChangeToggle, Native);
}

}  // namespace kavrix
