// One opening of a window: it fetches the layout and hands it to the container, behind the UI root's input mask. Its
// routine owns it, and so does a parent window that waits for it.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "ui/framework/wnd_container.h"

namespace kavrix {

class AssetRequest;
class RequestFile;

class AsyncWndFormCreator : public IWndFormReady {
public:
    // Makes the window and asks it where its layout is. Null when there is no such window, or it names no layout.
    static std::shared_ptr<AsyncWndFormCreator> Prepare(IWndForm& parent, WndFormID id, const ArgList& args,
                                                        bool popup);

    // From the built-in resources at once, else the cache, else the bundle. False when none of them has it.
    bool LoadForLayer();
    // From the cache, else the bundle, else the built-in resources; always over frames.
    void LoadForWindow();

    const std::shared_ptr<WndForm>& wnd() const { return _wnd; }
    bool isReady() const override { return _done; }

private:
    using Self = std::shared_ptr<AsyncWndFormCreator>;

    static Routine CBLoadPrefab(Self self, std::shared_ptr<RequestFile> request);
    static Routine CBLoadPrefabSimulator(Self self, std::shared_ptr<AssetRequest> load);
    static Routine CBLoadPrefabCached(Self self, std::shared_ptr<Prefab> layout);

    void CreateWndFormNow(const std::shared_ptr<Prefab>& layout);
    void Start(Routine load);
    void Build(const std::shared_ptr<Prefab>& layout, bool IsAssetBundle);
    void Finish();

    Handle<IWndForm> _parent;
    std::shared_ptr<WndForm> _wnd;
    WndFormID _eWndFormID = 0;
    ArgList _args;
    bool _popup = false;
    std::string _resName;  // the layout's path
    std::string _bundleName;
    std::string _name;  // of the asset in the bundle
    bool _done = false;
};

}  // namespace kavrix
