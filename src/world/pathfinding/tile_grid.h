// A map's tiles as one query sees them. It views the bytes and owns nothing, so it is made anew for each call.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/bytes.h"

namespace kavrix {

struct Tile {
    int x, y;
};

struct TileGrid {
    static constexpr int kBlocked = -1;
    static constexpr int kNearWallWeight = 1000;

    ByteView tiles;  // row after row; tiles that are missing count as blocked
    int width, height;
    int blockingBits, nearWallBits;

    // The cost of entering a tile, or kBlocked.
    int Weight(std::int64_t index) const {
        if (index < 0 || index >= std::ssize(tiles)) return kBlocked;
        const int tile = tiles[static_cast<std::size_t>(index)];
        if (tile & blockingBits) return kBlocked;
        return tile & nearWallBits ? kNearWallWeight : 1;
    }
    int Weight(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? Weight(x + y * width) : kBlocked;
    }

    // The index of the tile if it can be entered, else that of the nearest such tile up to five away on each axis.
    std::optional<int> FindUsable(Tile wanted) const;
};

}  // namespace kavrix
