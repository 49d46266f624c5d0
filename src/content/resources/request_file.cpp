/*
 * Carries out a bundle request as a routine that polls once a frame: first the bundle, then its
 * dependencies, then the callback. Requests for the same bundle share its state, and the one with
 * a URL completes the transfer for the others.
 */
#include "content/resources/request_file.h"

#include "core/vq_debug.h"
#include "engine/assets/bundle_download.h"
#include "engine/base/per_run.h"
#include "engine/base/scope_exit.h"

namespace kavrix {
namespace {

struct RunningFetches {
    int count = 0;
};

}  // namespace

// `_state` is declared before `_url` and `_holds` and so is set first; they must read the member,
// as the parameter has been moved from.
RequestFile::RequestFile(std::shared_ptr<WWWBundleRef> state, Source source, CBAssetBundle cbFunc)
    : bIsLoadStreamingAsset(source == Source::StreamingAssets),
      _state(std::move(state)),
      _url(source == Source::Shared ? "" : _state->download()->url()),
      _holds{BundleHold(_state)},
      _cbFunc(std::move(cbFunc)) {}

int RequestFile::nRequestedFiles() { return PerRun<RunningFetches>().count; }

void RequestFile::AddDependency(std::shared_ptr<RequestFile> depFile) {
    _holds.emplace_back(depFile->_state);
    _dependenciesReq.push_back(std::move(depFile));
}

void RequestFile::ImmDestroy() {
    _holds.clear();
    _dependenciesReq.clear();
    _cbFunc = nullptr;
}

Routine RequestFile::Fetch(std::shared_ptr<RequestFile> request) {
    ++PerRun<RunningFetches>().count;
    const ScopeExit freePlace([] {
        // The routine can be destroyed after the run's objects, so the counter is looked up, not
        // created.
        if (auto* running = FindPerRun<RunningFetches>()) --running->count;
    });
    while (!request->CheckBundle()) co_await NextFrame();
    while (!request->CheckDependencies()) co_await NextFrame();
    request->RunCallback();
    request->_bFinished = true;
    request.reset();
}

bool RequestFile::CheckBundle() {
    const BundleDownload* transfer = _url.empty() ? nullptr : _state->download();
    if (transfer && transfer->isDone()) {
        if (!transfer->error().empty()) VQDebug::LogErrorFormat("Fetch {0}, error = {1}", _url, transfer->error());
        // A failed transfer is finished too, or those waiting on the state would wait forever.
        _state->Finish();
    }
    return _state->isDone();
}

bool RequestFile::CheckDependencies() {
    std::erase_if(_dependenciesReq, [this](const std::shared_ptr<RequestFile>& dependency) {
        if (!dependency->isDone()) return false;
        if (!dependency->error().empty()) {
            // A failed dependency fails this bundle as well, so `MakeHandle` answers null.
            _state->setError(Format("Get Bundle Fail because dependency {0} fail", dependency->GetBundleName()));
        }
        return true;
    });
    return _dependenciesReq.empty();
}

void RequestFile::RunCallback() {
    // Taking the callback out first frees what it captured once it has run.
    const CBAssetBundle callback = std::exchange(_cbFunc, nullptr);
    try {
        if (callback) callback(MakeHandle());
    } catch (const std::exception& failure) {
        VQDebug::LogErrorFormat("Load Bundle {0} cbFunc ErrorMsg: {1}", _url, failure.what());
    }
}

std::shared_ptr<AssetBundleOP> RequestFile::MakeHandle() const {
    // An empty list means the request was released; otherwise the first hold is on the bundle
    // itself.
    if (_holds.empty() || !_state->error().empty()) return nullptr;
    return std::make_shared<AssetBundleOP>(_holds.front());
}

}  // namespace kavrix
