/*
 * Starts a load when the window is initialised and, for a template, puts the instance into the
 * scene and reports it to a Lua window. A change of asset drops the old instance and starts over.
 */
#include "ui/components/wnd_asset_loader.h"

#include "engine/reflect/type.h"
#include "engine/scene/prefab.h"
#include "ui/framework/wnd_form_lua.h"

namespace kavrix {

void WndAssetLoader::InitComponent(WndForm* wnd) {
    if (!wnd) return;
    _Wnd = wnd;
    BeginLoad();
}

void WndAssetLoader::CallLuaMethod() const {
    const WndForm_Lua* wnd = WndForm_Lua::Of(_Wnd.get());
    if (wnd && !sLuaCallbackName.empty()) wnd->module().Call(sLuaCallbackName);
}

void WndAssetLoader::Describe(Type<WndAssetLoader>& type) {
    type.Extends<IWndComponent>()
        .NativeOnly()
        .Field("sAssetName", &WndAssetLoader::sAssetName, Stored | Script)
        .Field("sLuaCallbackName", &WndAssetLoader::sLuaCallbackName, Stored | Script)
        .Method("Update", &WndAssetLoader::Update);
}

void WndInstanceLoader::DinitComponent(WndForm* wnd) {
    Destroy(std::exchange(_instance, nullptr));
    WndAssetLoader::DinitComponent(wnd);
}

void WndInstanceLoader::ChangeAsset(const std::string& assetName) {
    if (assetName == sAssetName) return;
    // The handle must be emptied before BeginLoad, which loads nothing while an instance is held.
    Destroy(std::exchange(_instance, nullptr));
    sAssetName = assetName;
    BeginLoad();
}

void WndInstanceLoader::Place(const std::shared_ptr<Prefab>& source) {
    // Cleared first, since the script calls below may ask for another asset; clearing it
    // afterwards would cancel that load.
    _loading = false;
    if (!source) return;
    _instance = Instantiate(*source, &transform());
    _instance->transform().SetLocalPose(Vector3::zero(), Quaternion::identity(), Vector3::one());
    // The property is set before the callback, so the Lua function can already use the instance.
    // Without a template neither happens.
    if (WndForm_Lua* wnd = WndForm_Lua::Of(_Wnd.get()); wnd && !sLuaPropertyName.empty()) {
        wnd->WndPropertyData(PropertyAct::Field_Set, sLuaPropertyName, 0, _instance, false);
    }
    CallLuaMethod();
}

void WndInstanceLoader::Describe(Type<WndInstanceLoader>& type) {
    type.Extends<WndAssetLoader>().NativeOnly().Field("sLuaPropertyName", &WndInstanceLoader::sLuaPropertyName,
                                                      Stored | Script);
}

}  // namespace kavrix
