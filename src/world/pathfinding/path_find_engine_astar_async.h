// Finds a tile path a few steps at a time, in the calls of Update that the scripts make each frame. Diagonal steps
// never cut a corner. It holds one search: a new request replaces the old one, whose callback is then never called.
#pragma once

#include "world/pathfinding/path_find_engine.h"
#include "world/pathfinding/search_progress.h"
#include "world/pathfinding/tile_search.h"

namespace kavrix {

class PathFindEngine_AStarAsync : public PathFindEngine {
public:
    // Does nothing without a callback. The callback may start the next search.
    void FindPathAsync(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag,
                       FindPathAsyncCallback callback) override;
    void CancelFindPathAsync() override { _findPathAsyncData.reset(); }
    void Update(int MaxStep) override;

    static void Describe(Type<PathFindEngine_AStarAsync>& type);

private:
    struct FindPathAStarAsync {
        Tile start, goal;
        std::uint8_t mapDoorFlag;
        FindPathAsyncCallback callback;
        SearchProgress progress{kTileSearchGaveUp};
        std::optional<TileEnds> ends;  // settled by the first Update
    };

    void Finish(int result, TilePath path = nullptr);

    std::optional<FindPathAStarAsync> _findPathAsyncData;
    TileSearch _search{SearchFront::Ties::NewestFirst, Corners::GoAround};
};

}  // namespace kavrix
