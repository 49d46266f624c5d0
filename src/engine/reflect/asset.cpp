/*
 * Numbers assets from one shared atomic counter and runs their unloading, which happens at most
 * once while an asset is alive.
 */
#include "engine/reflect/asset.h"

#include <atomic>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Assets are also made by the decoding threads.
constinit std::atomic<int> lastAssetId = 10000;

}  // namespace

Asset::Asset() : _instanceId(++lastAssetId) {}

// A copy keeps the name but is an asset of its own, with a new id.
Asset::Asset(const Asset& other) : Object(other), _name(other._name), _instanceId(++lastAssetId) {}

void Asset::Unload() {
    if (!alive()) return;
    // Comes before OnUnload, so the override runs on an asset already retired.
    Retire();
    OnUnload();
}

std::string Asset::ToString() const { return _name + " (" + GetClass().name() + ")"; }

void Asset::Describe(Type<Asset>& type) {
    type.Field("name", &Asset::_name, Stored | Script).Method("GetInstanceID", &Asset::GetInstanceID);
}

void DataAsset::Describe(Type<DataAsset>& type) { type.Extends<Asset>(); }

}  // namespace kavrix
