// The load of one asset that is polled for: the request for its bundle, then the asset's own load. An AssetCache keeps
// the record, and the record keeps the bundle.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/asset.h"

namespace kavrix {

class AssetRequest;
class RequestFile;

// Where an asset is.
struct AssetAddress {
    std::string bundle;
    std::string AssetName;
    int ExtraMaterialID = 0;  // the design id of a material that goes with it, if above 0
    std::string builtInPath;  // when given, this built-in resource is tried before the bundle is asked for
};

class AbResultNew : public Object {
public:
    AbResultNew(AssetAddress address, const ClassInfo& type);

    // Moves the load on by one step. The asset is there after the step that ends the load, but only the step after
    // that answers true. A bundle that is unknown or failed leaves the record waiting.
    bool Step() { return _cachedObj || (Advance(), false); }

    const AssetAddress& address() const { return _address; }
    bool isFinish() const { return _cachedObj != nullptr; }
    // The bundle has no such asset.
    bool isFail() const { return _failed; }
    const std::shared_ptr<Asset>& cachedObj() const { return _cachedObj; }
    // Null while the built-in resources serve, and for an unknown bundle.
    const std::shared_ptr<RequestFile>& abFetcher() const { return _abFetcher; }

    static void Describe(Type<AbResultNew>& type);

private:
    void Advance();
    void TakeAsset();
    void BeginAssetLoad();

    AssetAddress _address;
    const ClassInfo& _cachedObjType;
    std::shared_ptr<RequestFile> _abFetcher;
    std::shared_ptr<AssetRequest> _loadAssetAsyncOp;
    std::shared_ptr<Asset> _cachedObj;
    bool _failed = false;
};

}  // namespace kavrix
