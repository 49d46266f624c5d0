// Named content that is shared by shared_ptr and lives as long as anybody uses it: textures, meshes, clips, prefabs.
#pragma once

#include "engine/reflect/object.h"

namespace kavrix {

class Asset : public Object {
public:
    Asset();
    Asset(const Asset& other);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Positive, above 10000, and larger for a later asset.
    int GetInstanceID() const { return _instanceId; }

    // Drops the contents now, though others may still point here: they see an empty asset, and scripts a destroyed one.
    void Unload();

    std::string ToString() const override;
    static void Describe(Type<Asset>& type);

protected:
    virtual void OnUnload() {}

private:
    std::string _name;
    int _instanceId;
};

// An asset that is nothing but its stored fields; it is kept as JSON and made by class name.
class DataAsset : public Asset {
public:
    static void Describe(Type<DataAsset>& type);
};

// Finds the assets that a stored document refers to.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // `wanted` is the class of the field being filled, or a base as wide as Object. Null or a throw when there is none.
    virtual std::shared_ptr<Asset> Resolve(std::string_view reference, const ClassInfo& wanted) = 0;
};

}  // namespace kavrix
