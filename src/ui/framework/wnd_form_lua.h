// A window whose behaviour is the Lua module named after its id. It forwards the window's hooks, its layout's input and
// its layout's objects to that module, and offers the scripts a few services. docs/scripting.md has the contract.
#pragma once

#include "app/lua/util.h"
#include "ui/framework/property_act.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {

class Toggle;
class ToggleGroup;

// A window's module and its table. Listeners keep a copy, and so are answered even after the window has closed.
struct LuaWndModule {
    std::string name;
    Value table;

    template <class... Arguments>
    Results Call(std::string_view func, const Arguments&... arguments) const {
        return Util::CallMethod(name, func, table, arguments...);
    }
};

class WndForm_Lua final : public WndForm {
public:
    WndForm_Lua() : WndForm(true) {}
    explicit WndForm_Lua(WndFormID id);

    // The window as a Lua window; null for any other, and for none.
    static WndForm_Lua* Of(WndForm* wnd) { return dynamic_cast<WndForm_Lua*>(wnd); }

    // Asks the module for the window's table. False when it gives none.
    bool CreateLuaWnd();
    // Nil once the window is destroyed.
    const Value& LuaClass() const { return _module.table; }
    const std::string& sWndFormID() const { return _module.name; }
    const LuaWndModule& module() const { return _module; }

    std::string GetPrefab(WndFormID id, const ArgList& args) override;
    void Release() override { _module.table = {}; }

    // Hands an object of the layout to the table. False ends the binding.
    bool WndPropertyData(PropertyAct act, const std::string& name, int index, const Ref& object, bool clear);

    // The layout's input. With `bBaseMethod` the function is that of the shared module "WndForm".
    void BtnClick_CallBack(const std::string& sLuaMethod, bool bBaseMethod, Component* comp, PointerEventData& event,
                           Action_Type action);
    void BtnPress_CallBack(const std::string& sLuaMethod, Component* comp, bool pressed, PointerEventData& event);
    // Also described as BtnDragBegin_CallBack, BtnDragEnd_CallBack and BtnDrop_CallBack.
    void BtnDrag_CallBack(const std::string& sLuaMethod, Component* comp, PointerEventData& event);

    // In wnd_form_lua_services.cpp.
    void Event_AddListener(std::uint32_t eEventType, std::uint32_t eEventID, GameObject& source,
                           const std::string& sLuaMethod);
    void SetGradientTextGray(Handle<GameObject> object, bool isGray);
    void SetGradientText(Handle<GameObject> object, Color start, Color end);
    // Whether the object is the front-most part of the UI at that world position.
    bool RaycastCheck(Handle<GameObject> object, Vector3 position) const;
    std::vector<Handle<Toggle>> GetActiveToggles(const ToggleGroup& group) const;
    void OpenPermissionSetting();
    void RequestPermissions(const std::vector<std::string>& permissions);

    static void Describe(Type<WndForm_Lua>& type);

private:
    bool V_Create(const ArgList& args) override;
    void V_AfterCreate(const ArgList& args) override;
    void V_Destroy() override;
    bool V_ProcessKeyClick(KeyCode key) override;

    void UnloadUnusedAssetsIf(std::string_view question) const;

    LuaWndModule _module;
};

}  // namespace kavrix
