// One A* search over a tile grid, from one end towards the other. An engine keeps it from search to search.
#pragma once

#include "world/pathfinding/search_front.h"
#include "world/pathfinding/tile_grid.h"

namespace kavrix {

inline constexpr std::string_view kTileSearchGaveUp = "FindPathWithAStar infinite loop";

// The tiles that a search really joins: a blocked end gives way to a free tile nearby.
struct TileEnds {
    TileEnds(const TileGrid& grid, Tile wantedStart, Tile wantedGoal);

    std::optional<int> failure;  // the state to answer when an end has no usable tile
    int start = 0, goal = 0;
};

// Whether a diagonal step may pass the corner of one blocked tile. None passes between two.
enum class Corners { Cut, GoAround };

class TileSearch {
public:
    TileSearch(SearchFront::Ties ties, Corners corners) : _front(ties), _corners(corners) {}

    // The estimate aims at `target` as it was asked for, even where the search will end on a tile nearby.
    void Begin(const TileGrid& grid, int origin, Tile target);
    // Closes the next tile and opens its neighbours. The grid may have changed since the last step.
    void Step(const TileGrid& grid);

    const SearchFront& front() const { return _front; }

private:
    SearchFront _front;
    Corners _corners;
    Tile _target{};
};

}  // namespace kavrix
