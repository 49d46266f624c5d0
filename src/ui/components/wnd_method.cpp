/*
 * Finds a window's method by name and parameter types, and calls it while the window accepts
 * input. WndMethodComponent chooses between a native method and a Lua entry in Bind, and Call then
 * puts the arguments together in the order which that choice needs.
 */
#include "ui/components/wnd_method.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "ui/framework/wnd_form_lua.h"

namespace kavrix {
namespace {

bool IsOfType(const Parameter& parameter, const TypeInfo* wanted) {
    const TypeInfo& type = *parameter.type;
    // A parameter of a reference kind matches by its class, so a wanted PointerEventData* also
    // accepts PointerEventData&.
    return &type == wanted || (type.kind == Kind::Reference && type.classInfo == wanted->classInfo);
}

}  // namespace

bool AcceptsInput(Handle<WndForm> wnd) { return !WndForm::WaitQuitApp() && wnd && wnd->IsActive(); }

WndMethod::WndMethod(WndForm* wnd, std::string_view name, Parameters parameters) {
    if (!wnd) return;
    for (const MethodInfo* method : wnd->GetClass().FindMethods(name)) {
        if (!std::ranges::equal(method->parameters(), parameters, IsOfType)) continue;
        *this = {*wnd, *method};
        return;
    }
}

void WndMethod::Call(std::span<const Value> arguments) const {
    // The window and the method are set together, so a window that accepts input implies a method
    // here.
    if (CanCall()) _method->Invoke(_wnd.get(), arguments);
}

bool WndMethodComponent::Bind(WndForm* wnd, std::string_view luaEntry, WndMethod::Parameters parameters,
                              std::initializer_list<Value> luaFlags) {
    _boundComp = _comp;
    _methodParams.clear();
    if (WndForm_Lua::Of(wnd) && !_methodName.empty()) {
        // The Lua entry is the first of its name, without a comparison of parameters. For a click
        // on "Buy" with the flag false it is given "Buy", false, the component, the event and the
        // action.
        _method = {*wnd, *wnd->GetClass().FindMethods(luaEntry).at(0)};
        _methodParams.emplace_back(_methodName);
        _methodParams.insert(_methodParams.end(), luaFlags);
    } else {
        _method = {wnd, _methodName, parameters};
    }
    if (!_method) Destroy(this);
    return static_cast<bool>(_method);
}

void WndMethodComponent::Call(std::initializer_list<Value> arguments) const {
    if (!CanCall()) return;
    // A copy, as the leading arguments are used again by the next call.
    std::vector<Value> all = _methodParams;
    all.emplace_back(_boundComp);
    all.insert(all.end(), arguments);
    _method.Call(all);
}

void WndMethodComponent::Describe(Type<WndMethodComponent>& type) {
    type.Extends<IWndComponent>()
        .NativeOnly()
        .Field("_methodName", &WndMethodComponent::_methodName, Stored | Script)
        .Field("_comp", &WndMethodComponent::_comp, Stored | Script);
}

}  // namespace kavrix
