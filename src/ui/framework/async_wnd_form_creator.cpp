/*
 * Creates a child window from a layout that may have to be fetched first. Prepare makes the window
 * object and works out its resource names; LoadForLayer or LoadForWindow then picks a source, and
 * a routine waits for the layout and passes it to Build, which hands it to the parent. The mask of
 * WndRoot is up while a load runs, and _done keeps a load from being finished twice.
 */
#include "ui/framework/async_wnd_form_creator.h"

#include "content/resources/asset_bundle_manager.h"
#include "core/routines/vq_coroutine.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/prefab.h"
#include "ui/framework/layout_cache.h"
#include "ui/framework/wnd_form.h"
#include "ui/framework/wnd_form_factory.h"
#include "ui/framework/wnd_form_hooks.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {

std::shared_ptr<AsyncWndFormCreator> AsyncWndFormCreator::Prepare(IWndForm& parent, WndFormID id, const ArgList& args,
                                                                  bool popup) {
    auto loader = std::make_shared<AsyncWndFormCreator>();
    loader->_parent = parent;
    loader->_eWndFormID = id;
    loader->_args = args;
    loader->_popup = popup;
    auto wnd = WndFormFactory::CreateWndForm(id);
    if (!wnd) return nullptr;
    // Covers the early return below and an exception; once the window has been moved into the
    // loader there is nothing left to release.
    const ScopeExit dropUnlessTaken([&] {
        if (wnd) wnd->Release();
    });
    loader->_resName = wnd->GetPrefab(id, args);
    if (loader->_resName.empty()) return nullptr;
    wnd->GetBundle(id, args, loader->_bundleName, loader->_name);
    loader->_wnd = std::move(wnd);
    return loader;
}

bool AsyncWndFormCreator::LoadForLayer() {
    VQDebug::LogFormat("==== ===={0} : {1} : {2}", _eWndFormID, _bundleName, _name);
    // A built-in layout is created within this call, while the other sources go through a routine.
    if (const auto builtIn = Resources::Load<Prefab>(_resName)) {
        CreateWndFormNow(builtIn);
    } else if (const auto cached = LayoutCache::Instance().FindCache(_resName)) {
        VQDebug::LogFormat("==== AsyncWndFormCreator ==== {0} in Cache ", _eWndFormID);
        Start(CBLoadPrefabCached(SharedFrom(*this), cached));
    } else if (const auto request = AssetBundleManager::Request(_bundleName)) {
        Start(CBLoadPrefab(SharedFrom(*this), request));
    } else {
        // Tells the caller that no source was found; no routine was started and no mask put up.
        return false;
    }
    return true;
}

void AsyncWndFormCreator::LoadForWindow() {
    if (const auto cached = LayoutCache::Instance().FindCache(_resName)) {
        VQDebug::LogFormat("==== AsyncWndFormCreator case2 ==== {0} in Cache ", _eWndFormID);
        Start(CBLoadPrefabCached(SharedFrom(*this), cached));
    } else if (const auto request = AssetBundleManager::Request(_bundleName)) {
        VQDebug::LogFormat("==== WndForm bundleName ===={0}", _bundleName);
        Start(CBLoadPrefab(SharedFrom(*this), request));
    } else {
        // The last resort, where LoadForLayer would give up.
        Start(CBLoadPrefabSimulator(SharedFrom(*this), Resources::LoadAsync<Prefab>(_resName)));
    }
}

void AsyncWndFormCreator::CreateWndFormNow(const std::shared_ptr<Prefab>& layout) {
    WndRoot::SetShowMask(true);
    // Takes the mask off even if Build throws.
    const ScopeExit end([this] {
        WndRoot::SetShowMask(false);
        _done = true;
    });
    Build(layout, false);
}

// Each routine finishes the load when its frame ends: by completing, by an error, or by being stopped.
void AsyncWndFormCreator::Start(Routine load) {
    Handle<Behaviour> host = WndFormHooks::Instance().routineHost();
    if (!host) host = WndRoot::instance();
    // Put up before the routine starts, since one that ends at once takes the mask off itself.
    WndRoot::SetShowMask(true);
    // Without a running routine the load ends here. If the routine's own guard has finished it
    // already, the second call does nothing.
    if (!host || !host->StartCoroutine(VQCoroutine(std::move(load))).running()) Finish();
}

Routine AsyncWndFormCreator::CBLoadPrefab(Self self, std::shared_ptr<RequestFile> request) {
    // The request is destroyed only as the frame ends, after the layout has been loaded from its
    // bundle and built.
    const ScopeExit end([&] {
        self->Finish();
        request->ImmDestroy();
    });
    // Waits at least one frame, even for a request that is done already.
    do co_await NextFrame();
    while (!request->isDone());
    if (const std::string error = request->error(); !error.empty()) {
        VQDebug::LogErrorFormat(" {0} can't open. reason is : {1}", request->GetBundleName(), error);
        co_return;
    }

    const auto bundle = request->bundleOP();
    const auto load = bundle ? bundle->LoadAsync<Prefab>(self->_name) : nullptr;
    // A missing bundle or layout request ends the load without a message, but the guard still
    // finishes it.
    if (!load) co_return;
    while (!load->isDone()) co_await NextFrame();
    if (const auto layout = load->assetAs<Prefab>()) {
        // Both load methods look in the cache before they request a bundle, so the layout is kept
        // under the name they search for.
        LayoutCache::Instance().AddCache(self->_resName, layout);
        self->Build(layout, true);
    }
}

Routine AsyncWndFormCreator::CBLoadPrefabSimulator(Self self, std::shared_ptr<AssetRequest> load) {
    const ScopeExit end([&] { self->Finish(); });
    do co_await NextFrame();
    while (!load->isDone());
    LayoutCache::Instance().AddCache(self->_resName, load->assetAs<Prefab>());
    self->Build(load->assetAs<Prefab>(), false);
}

Routine AsyncWndFormCreator::CBLoadPrefabCached(Self self, std::shared_ptr<Prefab> layout) {
    const ScopeExit end([&] { self->Finish(); });
    co_await NextFrame();
    self->Build(layout, false);
}

void AsyncWndFormCreator::Build(const std::shared_ptr<Prefab>& layout, bool IsAssetBundle) {
    // The parent may have gone while the load was waiting, and must stay for the length of the
    // call below.
    const Ref pin(_parent);
    if (!_parent) return VQDebug::LogWarning("parent WndForm is Destroyed");
    _parent->CreateWndFormAsync(*_wnd, layout, _eWndFormID, _args, _popup, IsAssetBundle);
}

void AsyncWndFormCreator::Finish() {
    if (std::exchange(_done, true)) return;
    WndRoot::SetShowMask(false);
    // A window still without a node is let go here, as after a failed load, a stopped routine or
    // the loss of the parent.
    if (!_wnd->node()) _wnd->Release();
}

}  // namespace kavrix
