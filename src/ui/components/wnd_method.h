// A method of a window that a layout names, looked up once among the described ones; and the base of the components
// that route one kind of pointer event to such a method.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/canvas/events/event_handlers.h"
#include "ui/framework/wnd_component.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {

struct MethodInfo;

// False while a quit is pending, and for a window that is missing or not active.
bool AcceptsInput(Handle<WndForm> wnd);

class WndMethod {
public:
    using Parameters = std::initializer_list<const TypeInfo*>;

    WndMethod() = default;
    // Unbound unless the window has a method of that name with exactly these parameters. An object may be taken by
    // reference, pointer or handle.
    WndMethod(WndForm* wnd, std::string_view name, Parameters parameters);
    WndMethod(WndForm& wnd, const MethodInfo& method) : _wnd(wnd), _method(&method) {}

    explicit operator bool() const { return _method != nullptr; }
    bool CanCall() const { return AcceptsInput(_wnd); }
    // Does nothing unless CanCall.
    void Call(std::span<const Value> arguments) const;

private:
    Handle<WndForm> _wnd;
    const MethodInfo* _method = nullptr;
};

class WndMethodComponent : public IWndComponent {
public:
    void DinitComponent(WndForm*) override { _method = {}; }

    static void Describe(Type<WndMethodComponent>& type);

    // A change of these counts from the next InitComponent.
    std::string _methodName;
    Handle<Component> _comp;  // what the method is told was touched

protected:
    // On a Lua window, binds `luaEntry`, which is given the name and `luaFlags` first. On any other, binds the method
    // of the name that takes `parameters`. Without a method the component removes itself, and the answer is false.
    bool Bind(WndForm* wnd, std::string_view luaEntry, WndMethod::Parameters parameters,
              std::initializer_list<Value> luaFlags = {});
    bool CanCall() const { return _method.CanCall(); }
    // These follow the component.
    void Call(std::initializer_list<Value> arguments) const;

    // For the scripts, which may leave out the event when they play a touch themselves.
    template <class Self, void (Self::*handler)(PointerEventData&)>
    static void WithEvent(Self& self, PointerEventData* event) {
        (self.*handler)(event ? *event : *std::make_shared<PointerEventData>());
    }

private:
    WndMethod _method;
    std::vector<Value> _methodParams;  // those before the component
    Handle<Component> _boundComp;
};

}  // namespace kavrix
