// Walks the tiles under a straight segment in the ground plane.
#pragma once

#include <cstdint>
#include <functional>

namespace kavrix {

struct Vector3;

// All three are above 0.
struct GridSize {
    int columns, rows, tileSize;
};

// Whether no tile after the first is a wall, and the segment squeezes between no two walls that touch at a corner.
// Points outside the grid are moved to its edge.
bool IsLineClear(const Vector3& from, const Vector3& to, GridSize grid,
                 const std::function<bool(std::int64_t column, std::int64_t row)>& isWall);

}  // namespace kavrix
