// The ready/get mechanism, once for every kind of asset. A kind is a cache and the rule for where a key's asset is:
//
//     AssetCache<int, Material> materials{CacheGroup::Map};
//
//     bool IsMaterialReady(int id) {
//         return materials.IsReady(id, [&] { return AvatarAddress(GameData::GetResDataMaterial(id).get()); });
//     }
//
// The first query of a key starts the load; the caller repeats it once a frame until it answers true.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/resources/ab_result_new.h"
#include "content/resources/content_events.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_info.h"

namespace kavrix {

// How long loaded things are kept.
enum class CacheGroup {
    Map,       // until the map changes, or the manifest is loaded again
    Manifest,  // until the manifest is loaded again
};

// `Key` is int or std::string.
template <class Key, class T>
class AssetCache {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using Records = tsl::ordered_map<Key, std::shared_ptr<AbResultNew>, std::hash<KeyView>, std::equal_to<>>;

    explicit AssetCache(CacheGroup group) {
        if (group == CacheGroup::Map) _onMapChange.emplace(ContentEvent::MapChanged, [this] { _records.clear(); });
    }

    // `locate` is asked only for a key without a record. It answers an AssetAddress, or nothing when it knows of no
    // such asset yet; no record is made then.
    template <class Locate>
    bool IsReady(KeyView key, Locate locate) {
        AbResultNew* record = Open(key, locate);
        return record && record->Step();
    }
    // Starts the load without taking a step.
    template <class Locate>
    AbResultNew* Open(KeyView key, Locate locate) {
        if (AbResultNew* known = Find(key)) return known;
        std::optional<AssetAddress> address = locate();
        if (!address) return nullptr;
        return (_records[Key(key)] = std::make_shared<AbResultNew>(std::move(*address), ClassOf<T>())).get();
    }

    // Null until the load has ended with the asset.
    std::shared_ptr<T> Get(KeyView key) const {
        const AbResultNew* record = Find(key);
        return record ? std::static_pointer_cast<T>(record->cachedObj()) : nullptr;
    }

    AbResultNew* Find(KeyView key) const {
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : found->second.get();
    }
    // In the order of their first query.
    const Records& records() const { return _records; }

private:
    Records _records;
    ContentSubscription _onManifestReload{ContentEvent::ManifestReloaded, [this] { _records.clear(); }};
    std::optional<ContentSubscription> _onMapChange;
};

}  // namespace kavrix
