/*
 * Forwards calls on a NativeHandle to the host's bridge, if there is one.
 */
#include "engine/device/native_bridge.h"

#include "engine/base/service.h"

namespace kavrix {

NativeHandle NativeHandle::CurrentActivity() {
    return Class("android.app.Activity").ObjectOf(Class(NativeBridge::kPlayerClass).Field<Value>("currentActivity"));
}

Value NativeHandle::Invoke(NativeCall::Kind kind, std::string_view member, std::vector<Value> arguments) const {
    auto* bridge = FindService<NativeBridge>();
    // The nil answered here becomes a default result in Convert and an absent handle in ObjectOf,
    // so chained calls need no checks.
    if (!bridge || !*this) return {};
    return bridge->Invoke({kind, _className, std::string(member), _self, std::move(arguments)});
}

NativeHandle NativeHandle::ObjectOf(Value self) const {
    return self.IsNil() ? NativeHandle() : NativeHandle(_className, std::move(self));
}

}  // namespace kavrix
