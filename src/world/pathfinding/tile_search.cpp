/*
 * Settles where a search starts and ends, and expands one tile at a time into its eight
 * neighbours.
 */
#include "world/pathfinding/tile_search.h"

#include "world/pathfinding/path_find_engine.h"

namespace kavrix {

TileEnds::TileEnds(const TileGrid& grid, Tile wantedStart, Tile wantedGoal) {
    const auto& state = PathFindEngine::PathFindState::Current();
    const std::optional<int> usableStart = grid.FindUsable(wantedStart), usableGoal = grid.FindUsable(wantedGoal);
    if (usableStart && usableGoal) {
        start = *usableStart;
        goal = *usableGoal;
    } else {
        // If neither end is usable, the start is the one reported.
        failure = usableStart ? state.GoalBlock : state.StartBlock;
    }
}

void TileSearch::Begin(const TileGrid& grid, int origin, Tile target) {
    _front.Reserve(grid.tiles.size());
    _front.Begin(origin);
    _target = target;
}

void TileSearch::Step(const TileGrid& grid) {
    // The tile data may have grown since Begin, when a search spans several calls.
    _front.Reserve(grid.tiles.size());
    const int index = _front.Take();
    // The tile is already taken by now, so even without a width the front shrinks and the search
    // ends.
    if (grid.width <= 0) return;
    const std::int64_t x = index % grid.width, y = index / grid.width;

    int weights[3][3];
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) weights[dx + 1][dy + 1] = grid.Weight(x + dx, y + dy);
    }
    const auto isBlocked = [&](int dx, int dy) { return weights[dx + 1][dy + 1] == TileGrid::kBlocked; };
    const int passableBlockedSides = _corners == Corners::Cut ? 1 : 0;

    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if ((dx == 0 && dy == 0) || isBlocked(dx, dy)) continue;
            // Counts the blocked tiles beside a diagonal step. Cut accepts one, the other setting
            // none; two always bar the way.
            if (dx != 0 && dy != 0 && isBlocked(dx, 0) + isBlocked(0, dy) > passableBlockedSides) continue;
            _front.Offer(index + dx + dy * grid.width, index, weights[dx + 1][dy + 1],
                         SquaredDistance(x + dx - _target.x, y + dy - _target.y));
        }
    }
}

}  // namespace kavrix
