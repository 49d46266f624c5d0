// Routes the changes and the end of editing of a text input to methods (InputField&) of a native window. It removes
// itself when the window has neither.
#pragma once

#include "ui/components/wnd_method.h"

namespace kavrix {

class InputField;

class WndInputDelegateMethod : public IWndComponent {
public:
    void InitComponent(WndForm* wnd) override;
    void DinitComponent(WndForm*) override { _submitMethod = _changeMethod = {}; }
    void OnChange() const { Report(_changeMethod); }
    void OnSubmit() const { Report(_submitMethod); }

    static void Describe(Type<WndInputDelegateMethod>& type);

    Handle<InputField> _input;
    std::string _submitMethodName;
    std::string _changeMethodName;

private:
    void Report(const WndMethod& method) const;

    WndMethod _submitMethod;
    WndMethod _changeMethod;
    Handle<InputField> _subscribed;
};

}  // namespace kavrix
