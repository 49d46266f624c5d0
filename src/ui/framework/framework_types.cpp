/*
 * Makes the window framework known to the reflection layer, so that scripts and layouts can refer
 * to it by name. Name tables become enumerators through CountedFromZero, in which a name's
 * position is its value. The Describe functions name the members of the three interfaces, and
 * RegisterWndFrameworkTypes hands the enums and classes to the registry.
 */
#include "ui/framework/framework_types.h"

#include "engine/reflect/type.h"
#include "ui/framework/property_act.h"
#include "ui/framework/proxy_wnd_form.h"
#include "ui/framework/wnd_component.h"
#include "ui/framework/wnd_form_lua.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

// A name's index is its number: Confirm is 1 and OtherAction1 is 3. The assertion below checks the
// count, 35 + 1 = 36, but not the order.
constexpr const char* kActionNames[] = {
    "None",          "Confirm",       "Cancel",        "OtherAction1",  "OtherAction2",  "OtherAction3",
    "OtherAction4",  "OtherAction5",  "OtherAction6",  "OtherAction7",  "OtherAction8",  "OtherAction9",
    "OtherAction10", "OtherAction11", "OtherAction12", "OtherAction13", "OtherAction14", "OtherAction15",
    "OtherAction16", "OtherAction17", "OtherAction18", "OtherAction19", "OtherAction20", "OtherAction21",
    "OtherAction22", "OtherAction23", "OtherAction24", "OtherAction25", "OtherAction26", "OtherAction27",
    "OtherAction28", "OtherAction29", "OtherAction30", "OtherAction31", "OtherAction32", "OtherAction33"};
static_assert(std::ssize(kActionNames) == static_cast<int>(Action_Type::OtherAction33) + 1);

// Column by column from the left, each from top to bottom, so Center is 1 * 3 + 1 = 4.
constexpr const char* kAnchorNames[] = {"TopLeft", "Left",     "BottomLeft", "Top",        "Center",
                                        "Bottom",  "TopRight", "Right",      "BottomRight"};
// Keeps the order of PropertyAct, in which Property_Get is 2.
constexpr const char* kPropertyActNames[] = {"Field_Get", "Field_Set", "Property_Get", "Property_Set"};

// The size is read before the name goes in, so the first member gets 0.
std::vector<Enumerator> CountedFromZero(std::span<const char* const> names) {
    std::vector<Enumerator> members;
    for (const char* name : names) members.emplace_back(name, members.size());
    return members;
}

}  // namespace

void IWndForm::Describe(Type<IWndForm>& type) {
    // UpdateOrder is described in another shape: it takes the order by value and returns the
    // advanced one, in place of the reference parameter.
    type.Extends<Object>()
        .NativeOnly()
        .Method("CreateWndForm", &IWndForm::CreateWndForm)
        .Defaults(nullptr, false)
        .Method("UpdateOrder", [](IWndForm& container, int order) { return container.UpdateOrder(order), order; })
        .Method("TopNode", &IWndForm::TopNode)
        .Method("RemoveNode", &IWndForm::RemoveNode);
}

void IWndFormReady::Describe(Type<IWndFormReady>& type) { type.Extends<Object>().NativeOnly(); }

void IWndComponent::Describe(Type<IWndComponent>& type) {
    type.Extends<Behaviour>()
        .Method("InitComponent", &IWndComponent::InitComponent)
        .Method("DinitComponent", &IWndComponent::DinitComponent);
}

// IWndForm is added ahead of WndForm and ProxyWndForm, which extend it.
void RegisterWndFrameworkTypes(TypeRegistry& types) {
    types.AddEnum<Action_Type>("Action_Type", CountedFromZero(kActionNames))
        .AddEnum<AnchorType>("AnchorType", CountedFromZero(kAnchorNames))
        .AddEnum<PropertyAct>("WndProperty.EAct", CountedFromZero(kPropertyActNames))
        .Add<IWndForm>("IWndForm")
        .Add<IWndFormReady>("IWndFormReady")
        .Add<IWndComponent>("IWndComponent")
        .Add<WndFormNode>("WndFormNode")
        .Add<WndForm>("WndForm")
        .Add<WndForm_Lua>("WndForm_Lua")
        .Add<ProxyWndForm>("ProxyWndForm")
        .Add<WndRoot>("WndRoot");
}

}  // namespace kavrix
