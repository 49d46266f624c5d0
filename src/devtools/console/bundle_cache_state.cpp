/*
 * Takes one snapshot of the cache folder: whether it exists, the free space of its volume and the
 * summed sizes of the regular files below it. File system errors are taken as codes, so they clear
 * a flag or end the walk and are not thrown.
 */
#include "devtools/console/bundle_cache_state.h"

#include <filesystem>

#include "engine/assets/bundle_cache.h"

namespace kavrix {

BundleCacheState BundleCacheState::Read() {
    namespace fs = std::filesystem;
    BundleCacheState state;
    std::error_code error;
    const fs::path folder = BundleCache::directory();
    state.enabled = fs::is_directory(folder, error);
    if (!state.enabled) return state;
    const fs::space_info space = fs::space(folder, error);
    state.ready = !error;
    if (state.ready) state.spaceFree = static_cast<std::int64_t>(space.available);
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (entry->is_regular_file(error)) state.spaceOccupied += static_cast<std::int64_t>(entry->file_size(error));
    }
    return state;
}

}  // namespace kavrix
