// What the bundle cache takes on the disk, and what is left beside it, as the developers' tools show it.
#pragma once

#include <cstdint>

namespace kavrix {

struct BundleCacheState {
    bool enabled = false;  // the cache has its folder
    bool ready = false;    // and the disk answers
    std::int64_t spaceOccupied = 0;
    std::int64_t spaceFree = 0;

    // The cache can grow into all the free space.
    std::int64_t maximumAvailableDiskSpace() const { return spaceOccupied + spaceFree; }

    // Walks the cache's folder.
    static BundleCacheState Read();
};

}  // namespace kavrix
