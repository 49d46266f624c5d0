/*
 * Keeps opened layouts in a list ordered by use: a hit or an addition goes to the front, and an
 * overfull list drops its last entry.
 */
#include "ui/framework/layout_cache.h"

#include <algorithm>

#include "engine/base/text.h"

namespace kavrix {
namespace {

constexpr int kSmallestSize = 5;

// Both lookup and insertion go through this, so UI\Bag and ui/bag share one key.
std::string KeyOf(std::string_view name) { return ToLower(Replace(name, "\\", "/")); }

}  // namespace

std::shared_ptr<Prefab> LayoutCache::FindCache(std::string_view name) {
    const auto found = std::ranges::find(s_caches, KeyOf(name), &CacheInfo::name);
    if (found == s_caches.end()) return nullptr;
    // Splicing relinks the entry without copying it, so found stays valid.
    s_caches.splice(s_caches.begin(), s_caches, found);
    return found->asset;
}

void LayoutCache::AddCache(std::string_view name, std::shared_ptr<Prefab> asset) {
    if (!s_enabled || name.empty() || !asset) return;
    s_caches.push_front({KeyOf(name), std::move(asset)});
    if (std::ssize(s_caches) > s_max_size) s_caches.pop_back();
}

void LayoutCache::SetCacheSize(int size) {
    if (size >= kSmallestSize) s_max_size = size;
}

void LayoutCache::SetCacheEnabled(bool enabled) {
    if (std::exchange(s_enabled, enabled) != enabled) s_caches.clear();
}

}  // namespace kavrix
