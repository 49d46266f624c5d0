// Finds a tile path within one call, from one end or from both at once. Diagonal steps may cut a corner. The estimate
// is the squared distance, which is quick to reach the goal but does not promise the cheapest path.
#pragma once

#include "world/pathfinding/path_find_engine.h"
#include "world/pathfinding/tile_search.h"

namespace kavrix {

class PathFindEngine_AStar : public PathFindEngine {
public:
    int FindPath(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag, TilePath& tile_path) override;
    int FindPathAStar(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag, TilePath& tile_path);
    int FindPathBidirectionalAStar(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag,
                                   TilePath& tile_path);

    static void Describe(Type<PathFindEngine_AStar>& type);

    bool useBidirectional = true;

private:
    TileSearch _fromStart{SearchFront::Ties::OldestFirst, Corners::Cut};
    TileSearch _fromGoal{SearchFront::Ties::OldestFirst, Corners::Cut};
};

}  // namespace kavrix
