// Loads that hand their result to a callback, or to whoever polls them: one asset or a list, from a bundle or from the
// built-in resources.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/request_file.h"

namespace kavrix {

struct TypedName {
    std::string name;
    const ClassInfo* type;
};

// What the two loads from a bundle share. The request keeps the operation until it has called back; from then on the
// operation keeps the bundle.
template <class Interface>
class BundleBackedOp : public Interface {
public:
    void SetRequest(const std::shared_ptr<RequestFile>& request) { _request = request; }
    // For the request to call: with the bundle, or with null when that failed.
    virtual void Callback(std::shared_ptr<AssetBundleOP> bundleOP) {
        _bundleOP = std::move(bundleOP);
        if (const auto request = _request.lock()) _error = request->error();
        _request.reset();
        _bFinish = true;
    }

    bool isDone() const override { return _bFinish; }
    std::string error() const override { return _error; }
    float progress() const override {
        const auto request = _request.lock();
        return _bFinish ? 1 : request ? request->progress() : 0;
    }

protected:
    std::shared_ptr<AssetBundleOP> _bundleOP;

private:
    std::weak_ptr<RequestFile> _request;
    std::string _error;
    bool _bFinish = false;
};

// One asset of a bundle, such as an icon.
class AssetAsyncOp : public BundleBackedOp<IUniqueObjectOperation> {
public:
    using Loaded = std::function<void(std::shared_ptr<Asset>)>;

    AssetAsyncOp(TypedName asset, Loaded callback) : _asset(std::move(asset)), _callback(std::move(callback)) {}

    void Callback(std::shared_ptr<AssetBundleOP> bundleOP) override;
    std::shared_ptr<Asset> values() const override;

private:
    TypedName _asset;
    Loaded _callback;
};

// One built-in resource; it is done from the start.
class AssetResourceOp : public IUniqueObjectOperation {
public:
    explicit AssetResourceOp(TypedName asset) : _asset(std::move(asset)) {}

    bool isDone() const override { return true; }
    float progress() const override { return 1; }
    std::shared_ptr<Asset> values() const override;

private:
    TypedName _asset;
};

// Several assets of a bundle.
class ObjectAsyncOp : public BundleBackedOp<IVQObjectOperation> {
public:
    explicit ObjectAsyncOp(std::vector<TypedName> assets) : _assets(std::move(assets)) {}

    std::optional<AssetList> values() const override;

private:
    std::vector<TypedName> _assets;
};

// Several built-in resources, loaded one after another over frames.
class ObjectResourceOp : public IVQObjectOperation {
public:
    explicit ObjectResourceOp(std::vector<TypedName> assets);

    bool isDone() const override { return !_loads || _loads->isDone(); }
    float progress() const override { return 1; }
    std::optional<AssetList> values() const override;

private:
    std::shared_ptr<AssetRequest> _loads;
};

}  // namespace kavrix
