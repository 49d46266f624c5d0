// The state of one bundle from its first request until it expires, shared by all its requests and handles. Each of
// them has a BundleHold on it; the bundle manager's sweep unloads a bundle that nobody holds.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace kavrix {

class AssetBundle;
class BundleDownload;

class WWWBundleRef {
public:
    WWWBundleRef(std::string file, std::shared_ptr<BundleDownload> download);

    const std::string& file() const { return _file; }
    int refCount() const { return _refCount; }
    bool isDone() const { return !_www; }
    float progress() const;
    const std::string& error() const { return _error; }
    void setError(std::string errorText) { _error = std::move(errorText); }

    // Null once the state is done.
    const BundleDownload* download() const { return _www.get(); }
    // Null until then, after a failure, and once the state has expired or been cleared.
    AssetBundle* bundle() const { return _bundle.get(); }

    // Takes the bundle, or the error, from the download, which has ended.
    void Finish();
    // True when the state is done and nobody holds it. The bundle is then unloaded; assets taken from it stay usable.
    bool CheckExpired();
    // Cancels the download, unloads the bundle with all its assets, and leaves an error for those who still hold it.
    void Clear();

private:
    friend class BundleHold;

    void IncRef() { ++_refCount; }
    void DecRef() { --_refCount; }
    void Unload(bool unloadAllLoadedObjects);

    std::string _file;
    int _refCount = 0;
    std::shared_ptr<BundleDownload> _www;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
};

// One counted reference, given back exactly once and to the state that it was taken on. A copy takes another.
class BundleHold {
public:
    BundleHold() = default;
    explicit BundleHold(std::shared_ptr<WWWBundleRef> state) : _state(std::move(state)) {
        if (_state) _state->IncRef();
    }
    BundleHold(const BundleHold& other) : BundleHold(other._state) {}
    BundleHold& operator=(BundleHold other) { return std::swap(_state, other._state), *this; }
    ~BundleHold() {
        if (_state) _state->DecRef();
    }

    explicit operator bool() const { return _state != nullptr; }
    WWWBundleRef* operator->() const { return _state.get(); }
    const std::shared_ptr<WWWBundleRef>& state() const { return _state; }

private:
    std::shared_ptr<WWWBundleRef> _state;
};

}  // namespace kavrix
