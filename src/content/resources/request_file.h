// One request for one bundle, made by the bundle manager and owned by whoever asked. It holds the bundle and its
// dependencies until it is released; released early, it still runs to its end for the others who wait on the bundle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_op.h"
#include "content/resources/pending_operation.h"
#include "engine/scene/routine.h"

namespace kavrix {

// Gets a new handle, or null when the request failed.
using CBAssetBundle = std::function<void(std::shared_ptr<AssetBundleOP> bundleOP)>;

class RequestFile : public IVQAsyncOperation {
public:
    // Where the bundle comes from. `Shared`: an earlier request fetches it, or has.
    enum class Source { Shared, StreamingAssets, PatchHost };

    RequestFile(std::shared_ptr<WWWBundleRef> state, Source source, CBAssetBundle cbFunc);

    // How many fetch routines are running.
    static int nRequestedFiles();

    // The routine that carries the request out. The manager starts it, once.
    Routine FetchFile() { return Fetch(SharedFrom(*this)); }
    void AddDependency(std::shared_ptr<RequestFile> depFile);

    // True once the callback has run.
    bool isDone() const override { return _bFinished; }
    float progress() const override { return _state->progress(); }
    std::string error() const override { return _state->error(); }
    // A new handle on each call; null before the end, after an error and once released.
    std::shared_ptr<AssetBundleOP> bundleOP() const { return _bFinished ? MakeHandle() : nullptr; }
    // "" once released.
    std::string GetBundleName() const { return _holds.empty() ? std::string() : _state->file(); }
    // The manifest lists no sizes; the patch host's size list does.
    std::int64_t bundleSize() const { return 0; }

    // Gives all references back now. The callback is not called from then on.
    void ImmDestroy();

    const bool bIsLoadStreamingAsset;

private:
    static Routine Fetch(std::shared_ptr<RequestFile> request);

    bool CheckBundle();
    bool CheckDependencies();
    void RunCallback();
    std::shared_ptr<AssetBundleOP> MakeHandle() const;

    std::shared_ptr<WWWBundleRef> _state;
    std::string _url;                // of its own transfer; "" without one
    std::vector<BundleHold> _holds;  // on the bundle, then on each dependency
    std::vector<std::shared_ptr<RequestFile>> _dependenciesReq;
    CBAssetBundle _cbFunc;
    bool _bFinished = false;
};

}  // namespace kavrix
