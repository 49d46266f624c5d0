// Makes a radio group of the check buttons that are active below it when it starts, and tells a window method (int)
// which of them is checked.
#pragma once

#include "ui/components/wnd_method.h"

namespace kavrix {

class ButtonController;

class WndToggle : public IWndComponent {
public:
    static constexpr int kNone = -1;

    void InitComponent(WndForm* wnd) override { _method = WndMethod(wnd, _methodName, {&TypeOf<int>()}); }
    void DinitComponent(WndForm*) override { _method = {}; }

    // Tells the window, then checks the buttons of that id and unchecks the others.
    void Toggle(int controlID);
    void ToggleChange(int nTaggle) const { _method.Call(std::array{Value(nTaggle)}); }
    void DontChangeToggle(bool b_change) { doNotChangeToggle = b_change; }

    static void Describe(Type<WndToggle>& type);

    bool _canCancel = false;       // a click on the checked button leaves none checked
    int _toggleControlID = kNone;  // checked at the start
    std::string _methodName;

private:
    void Start() override;

    WndMethod _method;
    std::vector<Handle<ButtonController>> _checkBoxs;
    bool doNotChangeToggle = false;
};

}  // namespace kavrix
