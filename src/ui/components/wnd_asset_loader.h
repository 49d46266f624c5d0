// The bases of the components that bring an asset into a window after it has opened. They poll the resource manager
// while they are enabled, and can tell a Lua window when they are done.
#pragma once

#include <string>

#include "ui/framework/wnd_component.h"

namespace kavrix {

class Prefab;

class WndAssetLoader : public IWndComponent {
public:
    void InitComponent(WndForm* wnd) override;
    void DinitComponent(WndForm*) override { _Wnd = nullptr; }
    void Update() final {
        if (_loading) Poll();
    }

    static void Describe(Type<WndAssetLoader>& type);

    std::string sAssetName;
    std::string sLuaCallbackName;  // a function of the window's module

protected:
    // Sets `_loading` if there is something to load.
    virtual void BeginLoad() = 0;
    // Clears `_loading` before it calls a script, which may fail or ask for the next load.
    virtual void Poll() = 0;
    void CallLuaMethod() const;

    Handle<WndForm> _Wnd;
    bool _loading = false;
};

// Owns an instance of a template from the bundle of interface effects, as a child of its object.
class WndInstanceLoader : public WndAssetLoader {
public:
    void DinitComponent(WndForm* wnd) override;
    Handle<GameObject> instance() const { return _instance; }

    static void Describe(Type<WndInstanceLoader>& type);

    std::string sLuaPropertyName;  // under which the Lua window is given the instance

protected:
    // Destroys the instance and loads that one in its place, unless it is the same.
    void ChangeAsset(const std::string& assetName);
    // Ends the load, with an instance if there is a template.
    void Place(const std::shared_ptr<Prefab>& source);

private:
    void BeginLoad() final { _loading = !sAssetName.empty() && !_instance; }

    Handle<GameObject> _instance;
};

}  // namespace kavrix
