// The layouts that were opened last, by path, in any case and with either kind of slash. It starts switched off.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/base/per_run.h"

namespace kavrix {

class Prefab;

class LayoutCache {
public:
    static LayoutCache& Instance() { return PerRun<LayoutCache>(); }

    std::shared_ptr<Prefab> FindCache(std::string_view name);
    void AddCache(std::string_view name, std::shared_ptr<Prefab> asset);

    int CacheSize() const { return s_max_size; }
    // A size below 5 is ignored.
    void SetCacheSize(int size);
    bool CacheEnabled() const { return s_enabled; }
    // A change empties the cache.
    void SetCacheEnabled(bool enabled);

private:
    struct CacheInfo {
        std::string name;
        std::shared_ptr<Prefab> asset;
    };

    int s_max_size = 25;
    bool s_enabled = false;
    std::list<CacheInfo> s_caches;  // the most recently used first
};

}  // namespace kavrix
