// Work of the content layer that its owner can poll.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/asset_list.h"

namespace kavrix {

class IVQAsyncOperation : public Object {
public:
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    // "" when there is none.
    virtual std::string error() const { return {}; }

    static void Describe(Type<IVQAsyncOperation>& type);
};

// The load of one asset.
class IUniqueObjectOperation : public IVQAsyncOperation {
public:
    virtual std::int64_t bundleBytes() const { return 0; }
    virtual std::shared_ptr<Asset> values() const = 0;

    static void Describe(Type<IUniqueObjectOperation>& type);
};

// The load of a list of assets; one that is missing leaves its place empty.
class IVQObjectOperation : public IVQAsyncOperation {
public:
    virtual std::int64_t bundleBytes() const { return 0; }
    virtual std::optional<AssetList> values() const = 0;
};

}  // namespace kavrix
