/*
 * Moves an unusable end of a search to a tile close by.
 */
#include "world/pathfinding/tile_grid.h"

#include <cstdlib>
#include <limits>

namespace kavrix {

std::optional<int> TileGrid::FindUsable(Tile wanted) const {
    constexpr int kReach = 5;
    std::optional<int> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int dx = -kReach; dx <= kReach; ++dx) {
        for (int dy = -kReach; dy <= kReach; ++dy) {
            const std::int64_t x = std::int64_t{wanted.x} + dx, y = std::int64_t{wanted.y} + dy;
            const int distance = std::abs(dx) + std::abs(dy);
            // Distance is the sum of both axes, so the wanted tile, at 0, beats all others. Among
            // equals the first found stays: lower x, then lower y.
            if (distance >= nearestDistance || Weight(x, y) == kBlocked) continue;
            nearest = static_cast<int>(x + y * width);
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace kavrix
