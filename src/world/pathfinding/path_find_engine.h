// The base of the path finders: the tile grid of a map, and the questions that need no search. The scripts make the
// engines, give them the grid and own them.
#pragma once

#include <functional>
#include <vector>

#include "engine/reflect/object.h"
#include "world/pathfinding/game_def.h"
#include "world/pathfinding/tile_grid.h"

namespace kavrix {

class SearchFront;
struct Vector3;

class PathFindEngine : public Object {
public:
    // The numbers that the searches answer. They are no enumeration, because the scripts may change them.
    struct PathFindState {
        int Success = 0;
        int BlockDataNull = 1;
        int StartBlock = 2;
        int GoalBlock = 3;
        int StartPositionOutOfRange = 4;
        int GoalPositionOutOfRange = 5;
        int NoPath = 6;
        int Infinite = 7;
        int Break = 8;
        int DataFail = 9;

        static PathFindState& Current();
        static void Describe(Type<PathFindState>& type);
    };

    struct PathTileData : Object {
        static constexpr std::uint8_t kGoal = 1;  // or where the two sides of a search met
        static constexpr std::uint8_t kStartSide = 2;
        static constexpr std::uint8_t kGoalSide = 3;

        PathTileData(std::uint8_t mode, int idx) : mode(mode), idx(idx) {}
        static void Describe(Type<PathTileData>& type);

        std::uint8_t mode;
        int idx;  // x + y * blockWidth
    };

    // In walking order; null when there is none.
    using TilePath = std::shared_ptr<std::vector<std::shared_ptr<PathTileData>>>;
    using FindPathAsyncCallback = std::function<void(int result, TilePath tile_path, float useTime, int useStep)>;
    using GetWeightFunc = std::function<int(int)>;

    // Each engine overrides what it offers. `mapDoorFlag` holds the tile flags that block in this search.
    virtual int FindPath(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag, TilePath& tile_path);
    virtual void FindPathAsync(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag,
                               FindPathAsyncCallback callback);
    virtual void CancelFindPathAsync() {}
    // Makes up to `MaxStep` - 1 steps of the search that was asked for.
    virtual void Update([[maybe_unused]] int MaxStep) {}

    // Stops at the largest int.
    int GetSqrDist(int X, int Y) const;
    // The cost of entering a tile; -1 when it is blocked or missing.
    int GetWeight(int idx, std::uint8_t mapDoorFlag) const { return Grid(mapDoorFlag).Weight(idx); }
    // The tile's byte, or -1 outside the data. An x beyond the row reads on in the next.
    int IsTileWallBlock(int x, int y) const { return TileByte(x, y); }
    // Whether the way between two world points is clear of tiles that are a map wall and nothing else. Throws
    // without a grid.
    bool CheckLine(const Vector3& sPoint, const Vector3& ePoint) const;

    static void Describe(Type<PathFindEngine>& type);

    int blockWidth = 0;
    int blockHeight = 0;
    std::shared_ptr<Bytes> blockData;  // shared with its maker, whose changes the next search sees
    int ICON_SIZE = 10;                // world units to a tile
    int ICON_FLAG_NEARMAPWALL = GameDef::ICON_FLAG_NEARMAPWALL;
    int ICON_MASK_WALL = GameDef::ICON_MASK_WALL;

protected:
    PathFindEngine() = default;

    TileGrid Grid(std::uint8_t mapDoorFlag) const;
    // The path from the origin of `startSide` to `last`, and on to the origin of `goalSide` if there is one.
    static TilePath BuildPath(int last, const SearchFront& startSide, const SearchFront* goalSide = nullptr);

private:
    int TileByte(std::int64_t x, std::int64_t y) const;

    GetWeightFunc _getWeightFunc;  // the scripts may store one, but the searches all use GetWeight
};

}  // namespace kavrix
