/*
 * Runs a window whose behaviour lives in a Lua module. The constructor asks the scripts for the
 * module's name, CreateLuaWnd fetches the module's table and introduces the window to it, and from
 * then on hooks and input go out as calls with that table as first argument. CreateLuaWnd must
 * therefore succeed before anything else is forwarded, and Release ends the link by emptying the
 * table. Opening and closing also make the process module re-check the main UI and may start an
 * unload of unused assets.
 */
#include "ui/framework/wnd_form_lua.h"

#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr std::string_view kSharedModule = "WndForm";
constexpr std::string_view kProcessModule = "ProcessBase";

// One operation for all Lua windows together, so that their requests do not pile up.
struct SharedUnload {
    std::shared_ptr<AsyncOperation> _opUnloadUnusedAsset;
};

// A result that is no number at all is the script's error, and is thrown.
bool IsOne(const Results& results) { return Util::Int(results[0]) == 1; }

// The script sees an argument only when there is exactly one; for none or for several it gets nil.
Value ScriptArgument(const ArgList& args) { return ArgCount(args) == 1 ? ArgAt(args, 0) : Value(); }

}  // namespace

// The name comes from the scripts' own id table, since they have ids that the native list lacks.
WndForm_Lua::WndForm_Lua(WndFormID id) : WndForm(true) {
    _module.name = Util::CallMethod("EWndFormID", "GetWndformName", nullptr, id)[0].ToString();
}

bool WndForm_Lua::CreateLuaWnd() {
    _module.table = Util::CallMethod(_module.name, "Instance")[0];
    if (_module.table.IsNil()) return false;
    // The table learns its window first, so that InitTables can already rely on it.
    Util::CallMethod(kSharedModule, "SetWndFormC", _module.table, *this);
    Util::CallMethod(kSharedModule, "InitTables", _module.table);
    return true;
}

std::string WndForm_Lua::GetPrefab(WndFormID, const ArgList&) {
    return _module.Call("GetPrefab", _module.name)[0].ToString();
}

bool WndForm_Lua::V_Create(const ArgList& args) {
    // A refused creation leaves the main UI as it was: the check runs only once the module has
    // accepted.
    if (!IsOne(_module.Call("V_Create", ScriptArgument(args)))) return false;
    Util::CallMethod(kProcessModule, "CheckHideMainUI");
    return true;
}

void WndForm_Lua::V_AfterCreate(const ArgList& args) {
    _module.Call("V_AfterCreate", ScriptArgument(args));
    Util::CallMethod(kProcessModule, "CheckTutorial");
    UnloadUnusedAssetsIf("NeedUnloadUnusedAssetsAfterCreateWndFrom");
}

void WndForm_Lua::V_Destroy() {
    // Without a table there is no module to tell, and the main UI check and the unload are skipped
    // as well.
    if (_module.table.IsNil()) return;
    // The main UI must come back even when the module fails.
    Guarded("V_Destroy", [this] { _module.Call("V_Destroy"); });
    Util::CallMethod(kProcessModule, "CheckHideMainUI");
    UnloadUnusedAssetsIf("NeedUnloadUnusedAssetsAfterDestroyWndFrom");
}

bool WndForm_Lua::V_ProcessKeyClick(KeyCode key) { return IsOne(_module.Call("V_ProcessKeyClick", key)); }

void WndForm_Lua::UnloadUnusedAssetsIf(std::string_view question) const {
    if (!Util::Boolean(Util::CallMethod(kProcessModule, question, _module.name)[0])) return;
    // While an unload is running, a further request is dropped, not queued: two windows closed in
    // quick succession start one unload if the first is still under way. A finished operation is
    // replaced by a new one.
    auto& unload = PerRun<SharedUnload>()._opUnloadUnusedAsset;
    if (!unload || unload->isDone()) unload = Resources::UnloadUnusedAssets();
}

// An act other than Field_Set is only warned about and still answers true, because false would end
// the binding of the whole layout.
bool WndForm_Lua::WndPropertyData(PropertyAct act, const std::string& name, int index, const Ref& object, bool clear) {
    if (act != PropertyAct::Field_Set) {
        VQDebug::LogWarning("WndForm_Lua:WndProperty Only Support WndProperty.EAct.Field_Set");
        return true;
    }
    return IsOne(Util::CallMethod(kSharedModule, "WndPropertyData", _module.table, name, index, object, clear));
}

void WndForm_Lua::BtnClick_CallBack(const std::string& sLuaMethod, bool bBaseMethod, Component* comp,
                                    PointerEventData& event, Action_Type action) {
    // Even a function of the shared module gets this window's own table, so it knows which window
    // was clicked.
    Util::CallMethod(bBaseMethod ? kSharedModule : _module.name, sLuaMethod, _module.table, comp, event, action);
}

void WndForm_Lua::BtnPress_CallBack(const std::string& sLuaMethod, Component* comp, bool pressed,
                                    PointerEventData& event) {
    _module.Call(sLuaMethod, comp, pressed, event);
}

void WndForm_Lua::BtnDrag_CallBack(const std::string& sLuaMethod, Component* comp, PointerEventData& event) {
    _module.Call(sLuaMethod, comp, event);
}

void WndForm_Lua::Describe(Type<WndForm_Lua>& type) {
    type.Extends<WndForm>()
        .Method("Event_AddListener", &WndForm_Lua::Event_AddListener)
        .Method("SetGradientTextGray", &WndForm_Lua::SetGradientTextGray)
        .Method("SetGradientText", &WndForm_Lua::SetGradientText)
        .Method("RaycastCheck", &WndForm_Lua::RaycastCheck)
        .Method("GetActiveToggles", &WndForm_Lua::GetActiveToggles)
        .Method("OpenPermissionSetting", &WndForm_Lua::OpenPermissionSetting)
        .Method("RequestPermissions", &WndForm_Lua::RequestPermissions)
        .Method("BtnClick_CallBack", &WndForm_Lua::BtnClick_CallBack, Native)
        .Method("BtnPress_CallBack", &WndForm_Lua::BtnPress_CallBack, Native);
    // The four kinds of drag input share one method, as they differ only in the name of the Lua
    // function they carry.
    for (const char* name : {"BtnDragBegin_CallBack", "BtnDrag_CallBack", "BtnDragEnd_CallBack", "BtnDrop_CallBack"}) {
        type.Method(name, &WndForm_Lua::BtnDrag_CallBack, Native);
    }
}

}  // namespace kavrix
