// Opening, fading and hiding windows by their layer, and the tutorial's way through its own mask.
#include "app/services/window_services.h"

#include "app/process/base_proc_lua.h"
#include "app/services/gui_layers.h"
#include "app/services/services_types.h"
#include "engine/base/format.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/hyper_text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type.h"
#include "ui/framework/proxy_wnd_form.h"
#include "ui/framework/wnd_form_lua.h"

namespace kavrix {
namespace {

// The shift that HideAllUI gives to layers which stay active but must not be seen.
constexpr int kOutOfSight = 10000;

// Gives the Lua class of the new window, or an empty value when the layer is not there or creates
// nothing. Without script arguments the layer gets a null pointer, not an empty set.
Value CreateWndFormLua(int ProxyType, WndFormID eWndFormID, const ScriptRef& args, bool popup) {
    ProxyWndForm* layer = GuiLayers::Find(ProxyType);
    const auto window = layer ? layer->CreateWndForm(eWndFormID, args ? MakeArgs(args) : nullptr, popup) : nullptr;
    if (!window) return {};
    const WndForm_Lua* luaWindow = WndForm_Lua::Of(window.get());
    if (!luaWindow) throw ConversionError(Format("window {0} is not a Lua window", eWndFormID));
    return luaWindow->LuaClass();
}

void FadeOutWndForms(int ProxyType, float fDuration, WndFormID ignoreWID) {
    if (ProxyWndForm* layer = GuiLayers::Find(ProxyType)) layer->FadeOutWndForms(fDuration, ignoreWID);
}

// Without a shift the layer keeps the one it has, while a shift of 0 moves it back into place. A
// layer that is not there is passed over.
void SetLayer(int number, bool active, std::optional<int> shift = std::nullopt) {
    ProxyWndForm* layer = GuiLayers::Find(number);
    if (!layer) return;
    layer->SetActive(active);
    if (shift) layer->SetWndFormShift(*shift);
}

// Each layer but the tutorial's is switched, and that one keeps its state. Shifts are left alone.
void ShowOnlyARView() {
    for (int layer = 0; layer < EGuiLayer::Layer_Max; ++layer) {
        if (layer != EGuiLayer::Layer_Teach) SetLayer(layer, layer == EGuiLayer::Layer_ARView);
    }
}

void SetHyperObjectText(GameObject& object, std::string text) {
    const Handle<HyperText> label = object.GetComponent<HyperText>();
    if (!label) throw std::invalid_argument(object.name() + " has no Engine.HyperText");
    label->SetText(std::move(text));
}

void SendTap(Handle<GameObject> target, PointerEventData& event) {
    using enum EventTriggerType;
    for (const EventTriggerType type : {PointerClick, PointerDown, PointerUp}) {
        ExecuteEvents::Execute(target, type, event);
    }
}

// Only the first hit that is neither the mask nor the tutorial's button counts: it gets the tap,
// then its parent does, and the return leaves any hits below untouched. The parent is looked up
// before the first tap, so handlers that move the target do not change who gets the second.
void TutorialBtn(PointerEventData& event) {
    for (const RaycastResult& hit : EventSystem::RaycastAll(event.position)) {
        const Handle<GameObject> target = hit.gameObject;
        if (target->name() == "TutorialMask" || target->name() == "TutorialBtn") continue;
        const Handle<GameObject> parent = target->parent();
        SendTap(target, event);
        return SendTap(parent, event);
    }
}

}  // namespace

// onlyARView overrides the other flags. HideAllUI(true, false, true, false) leaves the exclusive
// layer in place, moves the popups by 10000 though they are active, and switches the main layer
// off.
void HideAllUI(bool show, bool showMain, bool onlyExclusive, bool onlyARView) {
    if (onlyARView) return ShowOnlyARView();
    // Passing 0 explicitly is what brings the layers back after an earlier call with
    // onlyExclusive.
    const int shift = onlyExclusive ? kOutOfSight : 0;
    SetLayer(EGuiLayer::Layer_ARView, false);
    // Active whatever the flags say; only the shift can take it out of sight.
    SetLayer(EGuiLayer::Layer_System, true, shift);
    SetLayer(EGuiLayer::Layer_Popup, show, shift);
    SetLayer(EGuiLayer::Layer_Exclusive, show);
    SetLayer(EGuiLayer::Layer_DefaultFull, show, shift);
    SetLayer(EGuiLayer::Layer_Default, show, shift);
    SetLayer(EGuiLayer::Layer_Main, showMain, shift);
    SetLayer(EGuiLayer::Layer_Value, showMain, shift);
    SetLayer(EGuiLayer::Layer_ScreenTouch, show, shift);
}

void DescribeWindowServices(Type<BaseProcLua>& type) {
    // Defaults belongs to the Static before it and fills the last parameters: no arguments and no
    // popup for CreateWndFormLua, 0 as the ignored window for FadeOutWndForms.
    type.Static("GetProxyWndForm", &GuiLayers::Find)
        .Static("CreateWndFormLua", &CreateWndFormLua)
        .Defaults(nullptr, false)
        .Static("FadeOutWndForms", &FadeOutWndForms)
        .Defaults(0)
        .Static("HideMainUI", [](bool show) { SetLayer(EGuiLayer::Layer_Main, show); })
        .Static("HideAllUI", &HideAllUI)
        .Static("GetRectTransformByOBJ", [](GameObject& object) { return object.GetComponent<RectTransform>(); })
        .Static("GetRectTransformByTrans", [](Transform* transform) { return dynamic_cast<RectTransform*>(transform); })
        .Static("SetHyperObjectText", &SetHyperObjectText)
        .Static("TutorialBtn", &TutorialBtn);
}

}  // namespace kavrix
