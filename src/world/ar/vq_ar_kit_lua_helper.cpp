/*
 * Gives scripts a flat set of AR calls and carries AR events the other way, into script functions.
 * The constructor fills the event slots of VQARKitHelper from two route tables, and `Describe`
 * reads the same tables to bind the proxies, so a new row yields both. The other calls go through
 * `Relay` or a small lambda; these ignore the facade they are given and address the serving
 * component directly.
 */
#include "world/ar/vq_ar_kit_lua_helper.h"

#include "app/process/base_proc_lua.h"
#include "engine/reflect/type.h"
#include "world/ar/ar_place_on_focus_helper.h"
#include "world/ar/ar_touch_controller.h"
#include "world/ar/vq_ar_kit_helper.h"

namespace kavrix {
namespace {

using Facade = VQARKitLuaHelper;
using Helper = VQARKitHelper;
using Focus = ARPlaceOnFocusHelper;
using Slots = Helper::Slots;

// An event's slot, the proxy by which a script can raise it too, and its function in "ProcessBase".
template <class Argument>
struct Route {
    std::function<void(Argument)> Slots::*slot;
    const char* proxy;
    const char* function;
};

// Row 0 as an example: a failed session calls "OnARSessionFailed" through its slot, while a
// script's call of "SessionFailedProxy" reaches the same function without touching the slot.
constexpr std::array<Route<const Helper::Message&>, 8> kSessionRoutes{{
    {&Slots::OnSessionFailed, "SessionFailedProxy", "OnARSessionFailed"},
    {&Slots::OnSessionInterruptedEvent, "SessionInterruptedEventProxy", "OnARSessionInterruptedEvent"},
    {&Slots::OnSessioninterruptionEndedEvent, "SessioninterruptionEndedEventProxy",
     "OnARSessioninterruptionEndedEvent"},
    {&Slots::OnSessionTrackingChanged, "SessionTrackingChangedProxy", "OnARSessionTrackingChanged"},
    {&Slots::OnARTrackingStateNotAvailable, "ARTrackingStateNotAvailableProxy", "OnARTrackingStateNotAvailable"},
    {&Slots::OnARTrackingStateLimited, "ARTrackingStateLimitedProxy", "OnARTrackingStateLimited"},
    {&Slots::OnARTrackingStateNormal, "ARTrackingStateNormalProxy", "OnARTrackingStateNormal"},
    {&Slots::OnFrameUpdated, "FrameUpdatedProxy", "OnARFrameUpdated"},
}};

// Kept apart because the rows of one array share one argument type, and these slots take a
// Transform*.
constexpr std::array<Route<Transform*>, 2> kObjectRoutes{{
    {&Slots::UpdatePickedObjects, "UpdatePickedObjectsProxy", "DoUpdatePickedARObjects"},
    {&Slots::PlaceObjects, "PlaceObjectsProxy", "DoCreateARObjects"},
}};

template <class Argument>
void Connect(const Route<Argument>& route) {
    // The lambda copies the pointer to the function's name and captures no facade, so the slot
    // does not depend on the facade's lifetime.
    Helper::slots().*route.slot = [name = route.function](Argument argument) { BaseProcLua::Forward(name, argument); };
}

// A bound function cannot capture, so each proxy has its row as a template argument.
template <class Argument, const auto& routes, std::size_t row = 0>
void DescribeProxies(Type<Facade>& type) {
    type.Method(routes[row].proxy,
                [](Facade&, Argument argument) { BaseProcLua::Forward(routes[row].function, argument); });
    // The row must be a compile-time constant, so recursion stands in for a loop: rows 0 to 7 for
    // the session, 0 and 1 for the objects. A table needs at least one row, since a row is read
    // before this test.
    if constexpr (row + 1 < routes.size()) DescribeProxies<Argument, routes, row + 1>(type);
}

// `Relay<&T::Member>::Call` is a member of the facade that calls that member of T's instance.
template <auto member>
struct Relay;
// T is deduced as the class that declares the member, so that class itself must have `Instance()`.
// A member that fits neither specialization does not compile.
template <class T, class R, class... P, R (T::*member)(P...)>
struct Relay<member> {
    static R Call(Facade&, P... arguments) { return (T::Instance().*member)(arguments...); }
};
// Const is part of a member pointer's type, so members such as `Scale` need this second form.
template <class T, class R, class... P, R (T::*member)(P...) const>
struct Relay<member> {
    static R Call(Facade&, P... arguments) { return (T::Instance().*member)(arguments...); }
};

void DescribeSession(Type<Facade>& type) {
    // Scripts get the logging check under the plain name. They call by these strings, so the
    // uneven case of "EnableARforLua" and "DisableARForLua" is part of the interface.
    type.Method("IsSupportedArKit", Relay<&Helper::CheckSupportedArKit>::Call)
        .Method("EnableAR", Relay<&Helper::EnableAR>::Call)
        .Method("DisableAR", Relay<&Helper::DisableAR>::Call)
        .Method("EnableARforLua", Relay<&Helper::EnableARforLua>::Call)
        .Method("DisableARForLua", Relay<&Helper::DisableARForLua>::Call)
        .Method("SetDebugMode", Relay<&Helper::SetDebugMode>::Call)
        .Method("GetARCameraTransform", Relay<&Helper::GetARCameraTransform>::Call)
        .Property("Scale", Relay<&Helper::Scale>::Call, Relay<&Helper::SetScale>::Call);
}

void DescribePlacing(Type<Facade>& type) {
    // `maxRayDistance` is a data member, which `Relay` cannot take, hence the lambda below.
    type.Method("SetDoPlace", Relay<&Focus::SetDoPlace>::Call)
        .Method("SetActiveMultiPlace", Relay<&Focus::SetActiveMultiPlace>::Call)
        .Method("Reset", Relay<&Focus::Reset>::Call)
        .Method("SetActiveMovable", Relay<&Focus::SetActiveMovable>::Call)
        .Method("SetMaxPlaceDistance", [](Facade&, float distance) { Focus::Instance().maxRayDistance = distance; })
        // Scripts call it, but nothing that they place is ever buffered.
        .Method("ClearPlaceBuffer", [](Facade&) {})
        .Method("DoUpdatePickedObjects", Relay<&Helper::DoUpdatePickedObjects>::Call)
        .Method("DoPlaceObjects", Relay<&Helper::DoPlaceObjects>::Call);
}

void DescribePool(Type<Facade>& type) {
    // The getters read the pool's pose at the time of the call. Despite its name,
    // "GetQuaternionForARObjectPool" returns Euler angles.
    type.Method("SetPositionForARObjectPool", Relay<&Helper::SetPositionForARObjectPool>::Call)
        .Method("SetScaleForARObjectPool", Relay<&Helper::SetScaleForARObjectPool>::Call)
        .Method("SetRotateForARObjectPool", Relay<&Helper::SetRotateForARObjectPool>::Call)
        .Method("NeedUpdatePool", Relay<&Helper::NeedUpdatePool>::Call)
        .Method("UpdateARPool", Relay<&Helper::UpdateARPool>::Call)
        .Method("GetPositionForARObjectPool", [](Facade&) { return PoseOfPool().position; })
        .Method("GetScaleForARObjectPool", [](Facade&) { return PoseOfPool().localScale; })
        .Method("GetQuaternionForARObjectPool", [](Facade&) { return PoseOfPool().rotation.eulerAngles(); })
        .Method("GetARPool", Relay<&Helper::GetARPool>::Call)
        .Method("GetARPreviewPool", Relay<&Helper::GetARPreviewPool>::Call);
}

void DescribePicking(Type<Facade>& type) {
    using Touches = ARTouchController;
    // The flag and the object are separate values, one reached by `shared()` and one by
    // `Instance()`; setting either leaves the other as it was.
    type.Property(
            "IsARObjectPicked", [](Facade&) { return Touches::shared().IsARObjectPicked; },
            [](Facade&, bool picked) { Touches::shared().IsARObjectPicked = picked; })
        .Property(
            "GetPickedARObject", [](Facade&) { return Touches::Instance().PickedObject; },
            [](Facade&, Handle<GameObject> object) { Touches::Instance().PickedObject = object; })
        .Method("DestroyPickedObject", [](Facade&) {
            if (Touches::shared().IsARObjectPicked) Destroy(Touches::Instance().PickedObject);
        });
}

}  // namespace

VQARKitLuaHelper::VQARKitLuaHelper() {
    // Making a second facade assigns equal handlers over the first ones, so an event still reaches
    // its function once.
    for (const auto& route : kSessionRoutes) Connect(route);
    for (const auto& route : kObjectRoutes) Connect(route);
}

VQARKitLuaHelper& VQARKitLuaHelper::Instance() { return PerRun<VQARKitLuaHelper>(); }

void VQARKitLuaHelper::Describe(Type<VQARKitLuaHelper>& type) {
    type.Constructor<>().StaticProperty("Instance", &Instance);
    DescribeSession(type);
    DescribePlacing(type);
    DescribePool(type);
    DescribePicking(type);
    DescribeProxies<const Helper::Message&, kSessionRoutes>(type);
    DescribeProxies<Transform*, kObjectRoutes>(type);
}

}  // namespace kavrix
