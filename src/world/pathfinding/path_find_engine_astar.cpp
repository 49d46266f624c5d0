/*
 * Runs a whole A* search inside one call, on fronts that are kept as members and begun anew each
 * time. Both variants first settle the two ends on usable tiles, then expand tile after tile until
 * the goal is next, the two sides meet, a front runs dry or the limit is hit. Because the fronts
 * are shared state, one engine can run only one search at a time.
 */
#include "world/pathfinding/path_find_engine_astar.h"

#include "core/vq_debug.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

// Bounds the time that a search can hold the frame.
bool MayExpand(int expansions) {
    constexpr int kMostExpansions = 10000;
    // The loops ask this last, after checking that tiles are left, so the error is logged only for
    // a search that was cut short. Such a search answers NoPath.
    if (expansions >= kMostExpansions) VQDebug::LogError(kTileSearchGaveUp);
    return expansions < kMostExpansions;
}

}  // namespace

int PathFindEngine_AStar::FindPath(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag,
                                   TilePath& tile_path) {
    return useBidirectional ? FindPathBidirectionalAStar(startX, startY, goalX, goalY, mapDoorFlag, tile_path)
                            : FindPathAStar(startX, startY, goalX, goalY, mapDoorFlag, tile_path);
}

int PathFindEngine_AStar::FindPathAStar(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag,
                                        TilePath& tile_path) {
    // Cleared before any return, so a failed search does not leave the caller with an older path.
    tile_path = nullptr;
    const TileGrid grid = Grid(mapDoorFlag);
    const TileEnds ends(grid, {startX, startY}, {goalX, goalY});
    if (ends.failure) return *ends.failure;

    // The estimate aims at the tile that was asked for, while the search ends at ends.goal, which
    // may be a usable tile near it.
    _fromStart.Begin(grid, ends.start, {goalX, goalY});
    const SearchFront& front = _fromStart.front();
    for (int expansions = 0; !front.IsExhausted() && MayExpand(expansions); ++expansions) {
        // The goal counts when it is next in line, not when it is first opened, so a cheaper
        // parent found in between is still used. If both ends are the same tile, the first round
        // succeeds with a path of one tile.
        if (front.Next() == ends.goal) {
            tile_path = BuildPath(ends.goal, front);
            return PathFindState::Current().Success;
        }
        _fromStart.Step(grid);
    }
    return PathFindState::Current().NoPath;
}

int PathFindEngine_AStar::FindPathBidirectionalAStar(int startX, int startY, int goalX, int goalY,
                                                     std::uint8_t mapDoorFlag, TilePath& tile_path) {
    tile_path = nullptr;
    const TileGrid grid = Grid(mapDoorFlag);
    const TileEnds ends(grid, {startX, startY}, {goalX, goalY});
    if (ends.failure) return *ends.failure;

    _fromStart.Begin(grid, ends.start, {goalX, goalY});
    _fromGoal.Begin(grid, ends.goal, {startX, startY});
    const SearchFront& startSide = _fromStart.front();
    const SearchFront& goalSide = _fromGoal.front();
    for (int expansions = 0; !startSide.IsExhausted() && !goalSide.IsExhausted() && MayExpand(expansions);
         ++expansions) {
        // The sides meet on a tile that both have reached, open or closed. The goal side has
        // reached its own next tile, so if the start side knows it too, the test below passes;
        // otherwise the start side's next tile is tried.
        const int candidate = startSide.HasReached(goalSide.Next()) ? goalSide.Next() : startSide.Next();
        if (goalSide.HasReached(candidate)) {
            tile_path = BuildPath(candidate, startSide, &goalSide);
            return PathFindState::Current().Success;
        }
        // Each side takes one tile per round, so the limit of 10,000 rounds allows 20,000 tiles in
        // all.
        _fromStart.Step(grid);
        _fromGoal.Step(grid);
    }
    return PathFindState::Current().NoPath;
}

void PathFindEngine_AStar::Describe(Type<PathFindEngine_AStar>& type) {
    type.Extends<PathFindEngine>()
        .Constructor<>()
        .Field("useBidirectional", &PathFindEngine_AStar::useBidirectional, Script)
        .Field("_useBidirectional", &PathFindEngine_AStar::useBidirectional, Script)
        .Method("FindPathAStar", &PathFindEngine_AStar::FindPathAStar)
        .Method("FindPathBidirectionalAStar", &PathFindEngine_AStar::FindPathBidirectionalAStar);
}

}  // namespace kavrix
