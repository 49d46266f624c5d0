#include "world/pathfinding/line_of_sight.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/math.h"

namespace kavrix {

namespace {

// Far beyond any map: only nonsensical grid sizes allow a longer walk.
constexpr std::int64_t kMostSteps = 1 << 22;

// The lower limit wins where the two cross, and over NaN.
float Limit(float value, float low, float high) { return !(value >= low) ? low : std::min(value, high); }

// The walk along one axis.
struct Axis {
    Axis(float from, float to, int tileCount, int size) : tileSize(size) {
        const auto farthest = static_cast<float>(tileCount * tileSize - 1);
        start = Limit(std::floor(from), 1, farthest);
        end = Limit(std::floor(to), 1, farthest);
        tile = TileAt(start);

        // An end on a tile's very edge would be ambiguous.
        const std::int64_t endTile = TileAt(end);
        end = Limit(end, Edge(endTile, 1), Edge(endTile + 1, -1));
        stepsLeft = std::abs(endTile - tile);
        direction = endTile < tile ? -1 : 1;
    }

    std::int64_t TileAt(float position) const {
        constexpr float kFarthest = 0x1p62f;
        return static_cast<std::int64_t>(Limit(position, -kFarthest, kFarthest)) / tileSize;
    }
    float Edge(std::int64_t ofTile, int offset = 0) const { return static_cast<float>(ofTile * tileSize + offset); }

    // Whether the segment enters this axis's next tile while it is still in the other's current one.
    bool StepsBefore(const Axis& other) const {
        const float boundary = direction > 0 ? Edge(tile + 1) : Edge(tile) - 0.001f;
        const float slope = end == start ? 0 : (other.end - other.start) / (end - start);
        return TileAt(other.start + slope * (boundary - start)) == other.tile;
    }

    void Step() {
        tile += direction;
        --stepsLeft;
    }

    std::int64_t tileSize;
    float start, end;
    std::int64_t tile, stepsLeft, direction;
};

}  // namespace

bool IsLineClear(const Vector3& from, const Vector3& to, GridSize grid,
                 const std::function<bool(std::int64_t, std::int64_t)>& isWall) {
    Axis x(from.x, to.x, grid.columns, grid.tileSize), z(from.z, to.z, grid.rows, grid.tileSize);
    if (x.stepsLeft + z.stepsLeft > kMostSteps) throw std::out_of_range("the line crosses too many tiles");

    while (true) {
        Axis& primary = z.stepsLeft > x.stepsLeft ? z : x;
        Axis& secondary = &primary == &x ? z : x;
        if (primary.stepsLeft < 1) break;
        if (primary.StepsBefore(secondary)) {
            primary.Step();
        } else if (secondary.stepsLeft < 1) {
            break;
        } else if (secondary.StepsBefore(primary)) {
            secondary.Step();
        } else {
            if (isWall(x.tile + x.direction, z.tile) && isWall(x.tile, z.tile + z.direction)) return false;
            x.Step();
            z.Step();
        }
        if (isWall(x.tile, z.tile)) return false;
    }
    return !isWall(x.tile, z.tile);
}

}  // namespace kavrix
