// The loading of assets over frames, from a bundle or from the built-in resources.
#pragma once

#include <memory>

#include "engine/assets/asset_list.h"
#include "engine/assets/async_operation.h"

namespace kavrix {

class AssetRequest : public AsyncOperation {
public:
    // Nothing until it is done, and nothing when there is no such asset or it is damaged.
    const AssetList& allAssets() const { return _assets; }
    std::shared_ptr<Asset> asset() const { return _assets.empty() ? nullptr : _assets.front(); }

    template <class T>
    std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset());
    }

    static void Describe(Type<AssetRequest>& type);

protected:
    AssetList _assets;
};

}  // namespace kavrix
