/*
 * Looks up the two window methods and listens to the input on their behalf. The listeners stay
 * after DinitComponent, when the emptied methods make a report do nothing.
 */
#include "ui/components/wnd_input_delegate_method.h"

#include "engine/canvas/controls/input_field.h"
#include "engine/reflect/type.h"

namespace kavrix {

void WndInputDelegateMethod::InitComponent(WndForm* wnd) {
    _submitMethod = WndMethod(wnd, _submitMethodName, {&TypeOf<InputField*>()});
    _changeMethod = WndMethod(wnd, _changeMethodName, {&TypeOf<InputField*>()});
    // One method is enough to stay; a report to the unbound one does nothing.
    if (!_submitMethod && !_changeMethod) return Destroy(this);
    // Another InitComponent with the same input must not add the listeners again, or each change
    // would be reported twice.
    if (!_input || std::exchange(_subscribed, _input) == _input) return;

    // The input may outlive this component, so the listeners hold a handle and test it.
    const Handle<WndInputDelegateMethod> self(this);
    _input->onValueChanged.AddListener([self](const std::string&) {
        if (self) self->OnChange();
    });
    _input->onEndEdit.AddListener([self](const std::string&) {
        if (self) self->OnSubmit();
    });
}

void WndInputDelegateMethod::Report(const WndMethod& method) const { method.Call(std::array{Value(_input)}); }

void WndInputDelegateMethod::Describe(Type<WndInputDelegateMethod>& type) {
    type.Extends<IWndComponent>()
        .NativeOnly()
        .Field("_input", &WndInputDelegateMethod::_input, Stored)
        .Field("_submitMethodName", &WndInputDelegateMethod::_submitMethodName, Stored)
        .Field("_changeMethodName", &WndInputDelegateMethod::_changeMethodName, Stored);
}

}  // namespace kavrix
